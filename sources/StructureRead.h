#pragma once

#include "DvdStructureReader.h"

#include <atomic>
#include <memory>
#include <optional>

// Reads a source's titles on a thread of its own, so that a drive spinning up or libdvdcss
// looking for keys does not hold the window. An abandoned read goes on alone until the reader
// returns; its result is dropped.
class StructureRead
{
public:
    StructureRead() = default;
    ~StructureRead() { abandon(); }
    StructureRead(const StructureRead &) = delete;
    StructureRead &operator=(const StructureRead &) = delete;

    void start(std::shared_ptr<const DvdStructureReader> reader, const QString &source);
    // Started and neither finished nor abandoned.
    bool pending() const;
    // The result of a finished read; empty while it runs, after abandon or without a start.
    std::optional<DvdReadResult> result() const;
    void abandon();

private:
    struct Shared
    {
        std::atomic<bool> done{false};
        DvdReadResult result;
    };
    std::shared_ptr<Shared> m_shared;
};

#pragma once

#include "DvdStructureReader.h"

#include <atomic>

// Gives the same result for every source (with the source filled in) and counts the reads, which
// may come from another thread.
class FakeDvdReader final : public DvdStructureReader
{
public:
    explicit FakeDvdReader(DvdReadResult result) : m_result(std::move(result)) {}

    DvdReadResult read(const QString &source) const override
    {
        ++m_reads;
        DvdReadResult result = m_result;
        result.disc.source = source;
        return result;
    }

    int reads() const { return m_reads; }

private:
    DvdReadResult m_result;
    mutable std::atomic<int> m_reads{0};
};

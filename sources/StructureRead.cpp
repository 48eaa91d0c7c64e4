#include "StructureRead.h"

#include <system_error>
#include <thread>

void StructureRead::start(std::shared_ptr<const DvdStructureReader> reader, const QString &source)
{
    auto shared = std::make_shared<Shared>();
    m_shared = shared;
    const auto read = [shared, reader = std::move(reader), source] {
        shared->result = reader->read(source);
        shared->done = true;
    };
    try {
        std::thread(read).detach();
    } catch (const std::system_error &) {
        read(); // no thread to spare: read here
    }
}

bool StructureRead::pending() const
{
    return m_shared && !m_shared->done;
}

std::optional<DvdReadResult> StructureRead::result() const
{
    if (!m_shared || !m_shared->done)
        return std::nullopt;
    return m_shared->result;
}

void StructureRead::abandon()
{
    m_shared.reset();
}

#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include <sys/mman.h>

namespace sonalike
{

// An array of plain values in its own anonymous mapping. Growing it moves the pages (mremap), never
// copies them, so an array of hundreds of megabytes grows without a second copy beside it; freeing
// it gives its pages back at once, where a heap would keep them between blocks. Throws
// std::bad_alloc when the system has no room.
template <class T> class MappedArray
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    MappedArray() = default;
    MappedArray(const MappedArray&) = delete;
    MappedArray& operator=(const MappedArray&) = delete;
    MappedArray(MappedArray&& other) noexcept { swap(other); }
    MappedArray& operator=(MappedArray&& other) noexcept
    {
        MappedArray(std::move(other)).swap(*this);
        return *this;
    }
    ~MappedArray()
    {
        if (m_data)
            munmap(m_data, m_bytes);
    }
    void swap(MappedArray& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_bytes, other.m_bytes);
    }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T& operator[](size_t k) { return m_data[k]; }
    const T& operator[](size_t k) const { return m_data[k]; }

    // Keeps the first elements; the values of added ones are unspecified.
    void resize(size_t count)
    {
        constexpr size_t kPage = 4096;
        if (count > static_cast<size_t>(-1) / sizeof(T) - kPage)
            throw std::bad_alloc();
        const size_t bytes = (count * sizeof(T) + kPage - 1) / kPage * kPage;
        if (bytes != m_bytes)
        {
            void* moved = nullptr;
            if (bytes == 0)
                munmap(m_data, m_bytes);
            else if (!m_data)
                moved = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            else
                moved = mremap(m_data, m_bytes, bytes, MREMAP_MAYMOVE);
            if (moved == MAP_FAILED)
                throw std::bad_alloc();
            m_data = static_cast<T*>(moved);
            m_bytes = bytes;
        }
        m_size = count;
    }

private:
    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_bytes = 0;
};

} // namespace sonalike

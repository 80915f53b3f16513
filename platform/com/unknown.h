#pragma once

// Reference-counted objects that are reached through interfaces with fixed ids.

#include "platform/com/error.h"

#include <QUuid>

#include <atomic>
#include <utility>

namespace com {

/// The base of every interface. Each interface names its own id in `iid`.
struct IUnknown {
    static constexpr QUuid iid{0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

    /// The interface of that id with one more reference, or null.
    virtual void* QueryInterface(const QUuid& id) noexcept = 0;
    virtual quint32 AddRef() noexcept = 0;
    /// The last release destroys the object.
    virtual quint32 Release() noexcept = 0;

protected:
    virtual ~IUnknown() = default;
};

/// Holds one reference.
template <class Interface>
class Ptr {
public:
    Ptr() = default;
    explicit Ptr(Interface* object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    Ptr(const Ptr& other) : Ptr(other.m_object) {}
    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ptr()
    {
        if (m_object)
            m_object->Release();
    }

    /// Takes over the reference that came with a pointer from QueryInterface or a factory.
    static Ptr Adopt(void* object)
    {
        Ptr adopted;
        adopted.m_object = static_cast<Interface*>(object);
        return adopted;
    }

    Interface* get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    Interface* m_object = nullptr;
};

/// Takes `object` through another of its interfaces; throws when it has no such interface.
template <class Interface>
Ptr<Interface> Query(IUnknown* object)
{
    auto found = Ptr<Interface>::Adopt(object ? object->QueryInterface(Interface::iid) : nullptr);
    if (!found)
        throw Error(NoInterface,
                    "The object does not offer the interface " + Interface::iid.toString() + ".");
    return found;
}

/// Implements IUnknown for a class with these interfaces. Create such objects with `new`.
template <class... Interfaces>
class Object : public Interfaces... {
public:
    void* QueryInterface(const QUuid& id) noexcept override
    {
        void* found = id == IUnknown::iid ? static_cast<IUnknown*>(this) : nullptr;
        ((found = id == Interfaces::iid ? static_cast<Interfaces*>(this) : found), ...);
        if (found)
            AddRef();
        return found;
    }

    quint32 AddRef() noexcept override { return ++m_references; }

    quint32 Release() noexcept override
    {
        const quint32 left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::atomic<quint32> m_references = 0;
};

} // namespace com

Q_DECLARE_METATYPE(com::IUnknown*)

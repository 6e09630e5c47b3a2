#pragma once

class Screens;
struct Services;
struct Stores;

/// The base of a class that handles one area's commands or answers. Its constructor enters them in the handler's
/// table, which then refers to it: an area is never copied.
class Area
{
public:
    struct Context {
        Stores &stores;
        Screens &screens;
        Services &services;
    };

    Area(const Area &) = delete;
    Area &operator=(const Area &) = delete;

protected:
    explicit Area(const Context &context)
        : m_stores(context.stores)
        , m_screens(context.screens)
        , m_services(context.services)
    {
    }
    ~Area() = default;

    Stores &m_stores;
    Screens &m_screens;
    Services &m_services;
};

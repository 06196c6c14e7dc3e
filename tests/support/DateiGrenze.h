#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of the process can grow beyond `bytes`: a write past it fails with
// EFBIG instead of raising SIGXFSZ. Unlike a read-only file this also fails for root, under
// which the tests run.
class TDateiGrenze {
public:
    explicit TDateiGrenze(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_vorher);
        m_signalVorher = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = m_vorher;
        grenze.rlim_cur = bytes;
        m_aktiv = setrlimit(RLIMIT_FSIZE, &grenze) == 0;
    }
    ~TDateiGrenze()
    {
        setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signalVorher);
    }
    TDateiGrenze(const TDateiGrenze&) = delete;
    TDateiGrenze& operator=(const TDateiGrenze&) = delete;

    bool Aktiv() const { return m_aktiv; }

private:
    rlimit m_vorher{};
    void (*m_signalVorher)(int) = nullptr;
    bool m_aktiv = false;
};

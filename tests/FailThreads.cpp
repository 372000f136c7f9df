// Loaded into a program under test (LD_PRELOAD) in place of the C
// library's thread start: no thread can be started, as when the system's
// limit on threads is reached.

#include <cerrno>
#include <pthread.h>

extern "C" int pthread_create(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *)
{
    return EAGAIN;
}

#include "SurfaceLoads.h"

#include <exception>
#include <system_error>
#include <thread>

void LoadBothSurfaces(std::unique_ptr<TWin> &source, std::unique_ptr<TWin> &working,
                      const std::string &name)
{
    // Each load decodes the whole file; the second one's decode goes to
    // another core instead of waiting for the first.
    std::unique_ptr<TWin> second;
    std::exception_ptr secondError;
    std::thread other;
    try {
        other = std::thread([&] {
            try {
                TWin::LoadBitmapFile(second, name);
            } catch (...) {
                secondError = std::current_exception();
            }
        });
    } catch (const std::system_error &) {
        // No thread to be had: one load after the other.
        TWin::LoadBitmapFile(source, name);
        TWin::LoadBitmapFile(working, name);
        return;
    }
    try {
        TWin::LoadBitmapFile(source, name);
    } catch (...) {
        // The second load would not have run: its result is dropped.
        other.join();
        throw;
    }
    other.join();
    working.reset();
    working = std::move(second);
    if (secondError)
        std::rethrow_exception(secondError);
}

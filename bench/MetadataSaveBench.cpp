// What keeping a photo's metadata costs a save: a 6000 x 4000 picture saved
// as JPEG (quality 95, through the careful writer) with and without the
// EXIF, XMP, IPTC and colour profile of a camera-like photo, in alternating
// rounds of one run. Prints each kind's median and the median of the
// per-round ratios. Nothing here judges the numbers.
//
// Usage: lumivane-metadata-bench PHOTO_WITH_METADATA [ROUNDS]

#include "Win.h"
#include "PhotoLikePicture.h"

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double SaveMilliseconds(TWin &picture, const std::string &name)
{
    const auto start = std::chrono::steady_clock::now();
    picture.SavePictureFile(name);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: lumivane-metadata-bench PHOTO_WITH_METADATA [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    std::unique_ptr<TWin> photo;
    TWin::LoadBitmapFile(photo, argv[1]);
    if (photo->Metadata.empty()) {
        std::fprintf(stderr, "%s holds no metadata\n", argv[1]);
        return 1;
    }
    TWin picture(kWidth, kHeight);
    PaintPhotoLike(picture);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string plainName = (folder / "lumivane-bench-plain.jpg").string();
    const std::string keptName = (folder / "lumivane-bench-kept.jpg").string();

    std::vector<double> plain, kept, ratios;
    for (int r = 0; r < rounds; ++r) {
        picture.Metadata = {};
        const double p = SaveMilliseconds(picture, plainName);
        picture.Metadata = photo->Metadata;
        const double k = SaveMilliseconds(picture, keptName);
        plain.push_back(p);
        kept.push_back(k);
        ratios.push_back(k / p);
    }
    const auto size = [](const std::string &name) {
        return double(std::filesystem::file_size(name)) / 1e6;
    };
    std::printf("| JPEG save of %d x %d | without metadata %8.1f ms (%.2f MB) | with EXIF, XMP, "
                "IPTC and profile %8.1f ms (%.2f MB) | ratio %.3f (median of %d rounds) |\n",
                kWidth, kHeight, Median(plain), size(plainName), Median(kept), size(keptName),
                Median(ratios), rounds);
    std::filesystem::remove(plainName);
    std::filesystem::remove(keptName);
    return 0;
}

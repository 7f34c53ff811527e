// Pieces shared by the benchmark programs: a scratch folder, the bare write that durable
// writes are measured against, and a design-size world drawn by the software backend.
#pragma once

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"

namespace bench {

// A fresh folder under the system's temporary folder, removed with its contents.
struct TempFolder {
    std::string path;
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kesto-bench-XXXXXX").string();
        path = mkdtemp(tmpl.data()) ? tmpl : "/tmp";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// One iteration a round of: write `bytes` to a temporary file, fsync it, rename it over
// `name` in `folder` and, when asked, fsync the folder too.
inline void BareWrite(benchmark::State& state, const std::string& folder, const std::string& name,
                      const std::string& bytes, bool syncFolder) {
    const std::string path = folder + "/" + name;
    const std::string temp = path + ".tmp";
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool ok = fd >= 0 &&
                  ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ok = fd >= 0 && ::fsync(fd) == 0 && ok;
        if (fd >= 0)
            ::close(fd);
        ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
        if (syncFolder) {
            int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ok = ok && dir >= 0 && ::fsync(dir) == 0;
            if (dir >= 0)
                ::close(dir);
        }
        if (!ok)
            state.SkipWithError("bare write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// The same numbers in [0, 1) on every run, to spread objects over the screen.
class Spread {
  public:
    float Next() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / 16777216.0f;
    }

  private:
    std::uint32_t seed_ = 12345;
};

// A world on a manual clock with a 1080 x 1920 software backend and a main camera
// showing the design area (100 px a unit).
struct DesignWorld {
    DesignWorld() {
        platform::WorldConfig cfg;
        auto clock = std::make_shared<platform::ManualClock>();
        cfg.monotonic = clock;
        cfg.wall = clock;
        world = std::make_unique<platform::World>(cfg);
        backend = platform::SdlSoftwareBackend::Create(1080, 1920);
        world->Service<platform::RenderService>().SetBackend(backend);
        platform::GameObject* camGo = platform::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -10});
        mainCamera = camGo->AddComponent<platform::Camera>();
        mainCamera->SetOrthographicSize(9.6f);
    }
    std::unique_ptr<platform::World> world;
    std::shared_ptr<platform::SdlSoftwareBackend> backend;
    platform::Camera* mainCamera = nullptr;
};

// `count` sprites of assorted shapes, sizes, turns and colours over the design area;
// with `sortingOrders` they take orders 0 to 4 in turn.
inline void SpreadSprites(int count, Spread& spread, bool sortingOrders) {
    const char* shapes[] = {"circle", "gem",         "key",  "star",
                            "arc_30", "rounded_box", "glow", "ticket"};
    for (int i = 0; i < count; ++i) {
        platform::GameObject* go = platform::GameObject::Create("s");
        go->transform()->SetPosition(
            {spread.Next() * 10.8f - 5.4f, spread.Next() * 19.2f - 9.6f, 0});
        go->transform()->SetRotation(spread.Next() * 360);
        float s = 0.4f + spread.Next() * 0.6f;
        go->transform()->SetLocalScale({s, s, 1});
        auto* sr = go->AddComponent<platform::SpriteRenderer>();
        sr->SetSprite(platform::SpriteAtlas::Shared().Find(shapes[i % 8]));
        sr->SetColor({spread.Next(), spread.Next(), spread.Next(), 0.8f + spread.Next() * 0.2f});
        if (sortingOrders)
            sr->SetSortingOrder(i % 5);
    }
}

}  // namespace bench

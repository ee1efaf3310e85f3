// A part of the preview state owned by a renderer library: the engine holds it without knowing its fields.
#pragma once

#include <memory>

namespace preview {

// T is defined by the library that owns it (complete only there); the engine and the
// other libraries only carry it along. Copies of the preview state copy it too.
template <typename T>
class Sottostato {
public:
    Sottostato() = default;
    Sottostato(const Sottostato& altro) : copia_(altro.copia_) {
        if (altro.valore_) valore_ = copia_(*altro.valore_);
    }
    Sottostato& operator=(const Sottostato& altro) {
        if (this != &altro) {
            Sottostato copia(altro);
            *this = std::move(copia);
        }
        return *this;
    }
    Sottostato(Sottostato&&) noexcept = default;
    Sottostato& operator=(Sottostato&&) noexcept = default;

    // The owner's values, made with their defaults on first use (only the owner,
    // where T is complete, calls this).
    T& prendi() {
        if (!valore_) {
            valore_ = std::make_shared<T>();
            copia_ = [](const T& t) { return std::make_shared<T>(t); };
        }
        return *valore_;
    }
    // Back to the defaults (the owner's per-run reset).
    void azzera() {
        if (valore_) *valore_ = T{};
    }
    bool creato() const { return valore_ != nullptr; }

private:
    std::shared_ptr<T> valore_;
    std::shared_ptr<T> (*copia_)(const T&) = nullptr;
};

}  // namespace preview

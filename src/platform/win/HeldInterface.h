/*
 * A COM interface pointer that is released when it goes out of scope.
 */
#pragma once

namespace q5::win {

template <typename Interface>
class HeldInterface {
public:
    HeldInterface() = default;
    HeldInterface(const HeldInterface&) = delete;
    HeldInterface& operator=(const HeldInterface&) = delete;
    ~HeldInterface() {
        if (pointer_) {
            pointer_->Release();
        }
    }
    Interface** Out() { return &pointer_; }
    void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }
    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

}  // namespace q5::win

#pragma once
// ExprTk, the fastest expression evaluator packaged for Debian, as a
// benchmark-only peer. Its header is heavy to compile, so it is kept to one
// translation unit behind this small interface; zym never links it.
#include <memory>
#include <string>

namespace bench {

class ExprtkPeer {
public:
    /// Compiles `text` with the one variable x; throws std::runtime_error
    /// with ExprTk's message when it does not compile.
    explicit ExprtkPeer(const std::string& text);
    ~ExprtkPeer();
    ExprtkPeer(const ExprtkPeer&) = delete;
    ExprtkPeer& operator=(const ExprtkPeer&) = delete;

    double& x();
    double value() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench

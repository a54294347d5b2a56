/*
 * Lends a std::ostream a buffer that gathers characters and hands them to a ByteSink when it fills
 * or is flushed. A refused piece is remembered, so the sink is not called again afterwards.
 */
#include "sink_stream.h"

#include <streambuf>
#include <vector>

#include "dos_file.h"

namespace zel::class_report {

namespace {

class SinkBuffer : public std::streambuf {
public:
    explicit SinkBuffer(const ByteSink& sink) : sink_(sink), buffer_(65536) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

protected:
    int_type overflow(int_type c) override {
        if (!flush_buffer()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return flush_buffer() ? 0 : -1; }

private:
    bool flush_buffer() {
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        // The put area is reset before the sink is called, yet the bytes stay in buffer_, so the
        // string_view below still covers them.
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        if (failed_) return false;
        if (size > 0 && !sink_(std::string_view(buffer_.data(), size))) failed_ = true;
        return !failed_;
    }

    const ByteSink& sink_;
    std::vector<char> buffer_;
    bool failed_ = false;
};

}  // namespace

std::error_code write_file_from_stream(const std::string& path, const std::function<void(std::ostream&)>& write) {
    return write_file_atomic_streamed(path, [&write](const ByteSink& sink) {
        SinkBuffer buffer(sink);
        std::ostream out(&buffer);
        write(out);
        // Hands over the last, partly filled piece, since destroying a stream buffer does not
        // flush it.
        out.flush();
    });
}

}  // namespace zel::class_report

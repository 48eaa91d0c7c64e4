#pragma once

#include <QImage>
#include <QSize>

#include <memory>

struct mpv_render_context;

// The target of libmpv's software renderer: each frame is drawn as "bgr0" into a buffer whose
// rows are aligned to 64 bytes (the renderer's fastest), and shown as an image over that buffer
// without a copy.
class MpvSoftwareFrame
{
public:
    // Draws the player's next frame at size, in device pixels. Returns false when nothing was
    // drawn (no memory, the renderer failed).
    bool render(mpv_render_context *render, const QSize &size);
    // Whether the frame drawn last is a new one, not a redraw of the frame before.
    bool isNewFrame() const { return m_newFrame; }
    // Shows the frame drawn last, at the device pixel ratio.
    void show(qreal ratio);
    // Shows nothing until the next show.
    void clear() { m_image = QImage(); }
    // What is shown: a null image for nothing.
    const QImage &image() const { return m_image; }

private:
    struct FreeDeleter
    {
        void operator()(void *memory) const;
    };

    std::unique_ptr<uchar, FreeDeleter> m_pixels;
    size_t m_pixelBytes = 0;
    size_t m_stride = 0;
    QSize m_size;
    bool m_newFrame = false;
    QImage m_image;
};

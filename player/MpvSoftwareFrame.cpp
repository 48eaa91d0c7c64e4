/*
 * Draws libmpv's frames into a buffer that is kept between calls and wraps it in a QImage. render
 * fills the buffer and show must follow it, since the image takes its size and stride from the
 * last render.
 */
#include "MpvSoftwareFrame.h"

#include <mpv/render.h>

#include <cstdlib>

namespace {

constexpr size_t kPixelAlignment = 64;

} // namespace

void MpvSoftwareFrame::FreeDeleter::operator()(void *memory) const
{
    std::free(memory);
}

bool MpvSoftwareFrame::render(mpv_render_context *render, const QSize &size)
{
    // Rounds the row up to a multiple of 64: a width of 100 needs 400 bytes and gets 448. The
    // total is then a multiple of 64 too, as aligned_alloc requires.
    size_t stride =
        (size_t(size.width()) * 4 + kPixelAlignment - 1) / kPixelAlignment * kPixelAlignment;
    const size_t bytes = stride * size_t(size.height());
    if (bytes != m_pixelBytes) {
        m_image = QImage(); // it shows the buffer that goes
        m_pixels.reset(static_cast<uchar *>(std::aligned_alloc(kPixelAlignment, bytes)));
        // After a failed allocation 0 is kept, so that the next call tries again.
        m_pixelBytes = m_pixels ? bytes : 0;
        if (!m_pixels)
            return false;
    }
    m_stride = stride;
    m_size = size;

    mpv_render_frame_info info{};
    // Asked before rendering, which uses up the frame that the flags describe.
    mpv_render_context_get_info(render, {MPV_RENDER_PARAM_NEXT_FRAME_INFO, &info});
    int surfaceSize[2] = {size.width(), size.height()};
    char format[] = "bgr0";
    // With 0 the renderer does not wait for the frame's display time, which would hold up the
    // calling thread.
    int blockForTargetTime = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, surfaceSize},
        {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, m_pixels.get()},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_render(render, params) < 0)
        return false;
    m_newFrame = (info.flags & MPV_RENDER_FRAME_INFO_PRESENT) &&
                 !(info.flags & MPV_RENDER_FRAME_INFO_REDRAW);
    return true;
}

void MpvSoftwareFrame::show(qreal ratio)
{
    m_image = QImage(m_pixels.get(), m_size.width(), m_size.height(), qsizetype(m_stride),
                     QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
}

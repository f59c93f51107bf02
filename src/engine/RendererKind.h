#pragma once

namespace lantern {

/// What turns a window's frames into pixels: the graphics card, or SDL's renderer in software. Where the
/// graphics card is itself a program, as a software OpenGL is, the second costs a third as much.
enum class RendererKind { Gpu, Software };

}  // namespace lantern

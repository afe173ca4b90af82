/*
 * Gives drawing code named flags and modes to pass around as plain integers. The text, edge and
 * border flags are bits to be joined with |, while a background mode or raster operation is one
 * whole value chosen at a time. DT_TOP and DT_LEFT are zero, so testing for them with & never
 * succeeds; they hold when the competing bits are absent.
 */
#pragma once
// Constants of the GDI-style drawing functions, at their usual values.

namespace morvane {

// DrawText formats.
constexpr unsigned DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
                   DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20,
                   DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
                   DT_NOPREFIX = 0x800, DT_HIDEPREFIX = 0x100000, DT_PREFIXONLY = 0x200000,
                   DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000,
                   DT_WORD_ELLIPSIS = 0x40000, DT_RTLREADING = 0x20000;

// DrawEdge edges and flags.
constexpr unsigned BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4,
                   BDR_SUNKENINNER = 0x8, BDR_OUTER = 0x3, BDR_INNER = 0xC,
                   BDR_RAISED = 0x5, BDR_SUNKEN = 0xA,
                   EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
                   EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
                   EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
                   EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
// BF_RECT comes to 0xF, the four sides together. The flags from BF_DIAGONAL up use bits outside
// it, so masking with BF_RECT leaves just the sides.
constexpr unsigned BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8,
                   BF_TOPLEFT = BF_TOP | BF_LEFT, BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
                   BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM, BF_DIAGONAL = 0x10,
                   BF_MIDDLE = 0x800, BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000,
                   BF_MONO = 0x8000;

// Background modes.
constexpr int TRANSPARENT = 1, OPAQUE = 2;

// Raster operations of BitBlt.
constexpr unsigned SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6,
                   SRCINVERT = 0x00660046, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062,
                   PATINVERT = 0x005A0049, DSTINVERT = 0x00550009;

}  // namespace morvane

// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Most Fusions draw a group box's frame by stretching an image. Reading it
// makes the first paint load every image-format plugin installed, to ask
// each whether it reads the image; and Qt hands a stretch over many rows to
// its pool of painting threads, which the first paint waits to start. Over
// such a Fusion the program stretches an image of the same pixels, made in
// code, into the same place, band by band, each too low to be shared out;
// so the frame stays Fusion's, pixel for pixel, at every scale, and every
// other element is left as it is. A Fusion that paints its frame without an
// image is left alone. Proved by tst_groupboxframe, measured by
// scripts/bench.
#pragma once

// Over the application's style, if it is a Fusion that stretches an image,
// before the first window.
void DrawGroupBoxFramesWithoutImageFiles();

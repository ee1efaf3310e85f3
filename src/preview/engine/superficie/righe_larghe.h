// Loops over whole rows of pixels that carry most of a frame's memory traffic.
#pragma once

// On processors that have them such loops run on the wide vector registers, the version
// chosen once when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define RIGHE_LARGHE __attribute__((target_clones("avx2", "default")))
#else
#define RIGHE_LARGHE
#endif

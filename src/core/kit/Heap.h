#pragma once

#include <memory>

// The process heap.
namespace kavori::heap {

// Sets the heap up for a long-running program that now and then holds a large document: blocks
// from 256 KB up (a file's text, a reply's body, long lists) get mappings of their own, returned
// to the system as soon as they are freed. By default the C library raises that bound to the
// largest block freed so far, so after the first large file every later one stays in the heap,
// and the resident size with it. The threads share at most `arenaLimit` heaps: by default every
// thread that ever allocated (the file's reader, the network's, the image and font helpers)
// leaves a heap of its own behind, each with pages resident, for a handful of short jobs. Call
// once, first thing in main().
void configureForLargeDocuments();
inline constexpr int arenaLimit = 2;

// Hands the heap's free memory back to the system. The C library keeps what a large piece of
// work freed (a file read, a large reply parsed) for later allocations, so without this the
// resident size stays at that work's peak. Costs a walk over the heap: call it after such work
// only, never in a loop.
void releaseFreeMemory();

// Lets go of what `held` holds on the thread pool: a large tree of small blocks (a document's
// JSON, a notebook's pages) takes long to free, and the calling thread goes on meanwhile. The
// caller keeps no other reference to it.
void freeOnPool(std::shared_ptr<const void> held);

} // namespace kavori::heap

/*
 * Turns mono float samples into the bytes of an Ogg Vorbis stream, turns such bytes back into
 * samples, and writes a byte vector to disk. Encoding is a pipeline: blocks of samples go through
 * libvorbis' analysis into packets, libogg gathers the packets into pages, and the pages are
 * appended to the output. Decoding lets vorbisfile pull from memory through a read callback.
 * Encoder and decoder report failure by filling `error` and returning an empty vector.
 */
#include "ogg_file.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace synth {
namespace {

constexpr int kSerial = 0x51554c44;  // any fixed number: a random one would change every build
constexpr int kBlock = 4096;         // samples handed to the encoder at a time

// The page points into memory that libogg reuses, so its header and body are copied out before the
// stream is touched again.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encodeOgg(const Samples& s, float quality, std::string& error) {
  std::vector<uint8_t> out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kRate, quality) != 0) {
    vorbis_info_clear(&info);
    error = "the Vorbis encoder refuses this quality";
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, kSerial);

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);  // audio starts on a page of its own

  // Called after samples are handed over. One call may yield no block, as the encoder holds
  // samples back until it has enough, and pageout gives a page only once enough has gathered; the
  // rest waits in the stream for the last flush.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
      }
    }
  };
  for (size_t at = 0; at < s.size(); at += kBlock) {
    // 10000 samples go in as 4096, 4096 and 1808.
    const int n = int(std::min<size_t>(kBlock, s.size() - at));
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    std::copy(s.begin() + long(at), s.begin() + long(at) + n, buffer[0]);
    vorbis_analysis_wrote(&dsp, n);
    drain();
  }
  vorbis_analysis_wrote(&dsp, 0);  // the end: the last granule position cuts the stream exactly
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

namespace {

struct Reader {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

size_t readBytes(void* to, size_t size, size_t count, void* source) {
  auto* r = static_cast<Reader*>(source);
  const size_t n = std::min(size * count, r->bytes->size() - r->at);
  std::memcpy(to, r->bytes->data() + r->at, n);
  r->at += n;
  // Counts whole items, as fread does; 0 at the end of the bytes tells vorbisfile there is no
  // more.
  return size ? n / size : 0;
}

}  // namespace

Samples decodeOgg(const std::vector<uint8_t>& bytes, int* rate, std::string& error) {
  Reader reader{&bytes};
  OggVorbis_File file;
  const ov_callbacks callbacks = {readBytes, nullptr, nullptr, nullptr};  // read straight through
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis stream";
    return {};
  }
  const vorbis_info* info = ov_info(&file, -1);
  if (rate) *rate = int(info->rate);
  Samples out;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    const long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      error = "a damaged Ogg Vorbis stream";
      // Samples decoded before the damage are dropped, so the caller doesn't get half a track.
      out.clear();
      break;
    }
    out.insert(out.end(), pcm[0], pcm[0] + n);
  }
  ov_clear(&file);
  return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even after a short write, and a failed close counts as failure too, since
  // buffered bytes may only reach the disk then.
  return std::fclose(f) == 0 && wrote;
}

}  // namespace synth

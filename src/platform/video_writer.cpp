// SPDX-License-Identifier: MIT
// The video writer: libavformat muxes, libavcodec encodes (libx264 for the pictures, FLAC or AAC
// for the sound). The program's thread only copies each picture and each block of sound into a
// queue; the encoder thread turns pictures into the encoder's pixel format, keeps the sound in
// step, encodes and writes.
#include "platform/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/video_picture.h"

namespace pc::detail {
namespace {

// How far the program may run ahead of the encoder before it waits.
constexpr std::size_t MAX_QUEUED_ITEMS = 64;
// Frames of sound in one encoded block when the codec leaves the size to us.
constexpr int DEFAULT_AUDIO_BLOCK = 4096;

// The shared file's picture quality: a constant rate factor that keeps the pixel edges clean, on
// the fastest preset with no deblocking filter (which would soften the pixel edges), plus the
// arithmetic coder and B-frames, which make the file a fifth smaller for little time.
constexpr const char* SHARE_PRESET = "ultrafast";
constexpr const char* SHARE_CRF = "18";
constexpr const char* SHARE_PARAMS = "cabac=1:bframes=3";
// Key frames every this many frames (about 3.6 s): players can seek, the file stays small.
constexpr int KEY_FRAME_INTERVAL = 250;
// The lossless pictures are encoded in runs of this many frames (0.9 s), each beginning with a
// key frame, several runs at once.
constexpr int RUN_FRAMES = 64;

// Frame threads for H.264: one a core, up to a number past which they only wait for each other
// (the encoder's own choice, half as many again as cores, does worse on a busy machine).
int EncoderThreads() {
  constexpr unsigned MAX_THREADS = 8;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MAX_THREADS));
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Samples of sound that `frames` video frames last, at `rate` Hz.
int64_t SamplesForFrames(int64_t frames, int rate) {
  return frames * VideoWriter::FRAME_RATE_DEN * rate / VideoWriter::FRAME_RATE_NUM;
}

// The file is ours, opened as a local file whatever its name looks like: FFmpeg's own opening
// would take "pipe:1.mkv" for standard output and "tcp://host/x.mkv" for the network. The muxer
// writes through these callbacks on our descriptor.
constexpr int IO_BUFFER_BYTES = 1 << 16;

#if LIBAVFORMAT_VERSION_MAJOR < 61
using WriteData = uint8_t*;
#else
using WriteData = const uint8_t*;
#endif

int WriteToFile(void* opaque, WriteData data, int size) {
  const int fd = *static_cast<int*>(opaque);
  int done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, static_cast<std::size_t>(size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return AVERROR(n < 0 ? errno : EIO);
    done += static_cast<int>(n);
  }
  return size;
}

int64_t SeekFile(int fd, int64_t offset, int whence) {
  if (whence & AVSEEK_SIZE) {
    struct stat status;
    return ::fstat(fd, &status) == 0 ? static_cast<int64_t>(status.st_size) : AVERROR(errno);
  }
  const off_t at = ::lseek(fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
  return at < 0 ? AVERROR(errno) : static_cast<int64_t>(at);
}

int64_t SeekOutput(void* opaque, int64_t offset, int whence) {
  return SeekFile(*static_cast<int*>(opaque), offset, whence);
}

// The muxer's read-back of what it wrote (the shared file moves its index to the front): the
// same file, read at a position of its own.
struct ReadBack {
  int fd = -1;
  int64_t position = 0;
};

int ReadFromFile(void* opaque, uint8_t* data, int size) {
  auto* back = static_cast<ReadBack*>(opaque);
  for (;;) {
    const ssize_t n = ::pread(back->fd, data, static_cast<std::size_t>(size), back->position);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return AVERROR(errno);
    if (n == 0) return AVERROR_EOF;
    back->position += n;
    return static_cast<int>(n);
  }
}

int64_t SeekReadBack(void* opaque, int64_t offset, int whence) {
  auto* back = static_cast<ReadBack*>(opaque);
  if (whence & AVSEEK_SIZE) return SeekFile(back->fd, offset, whence);
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
      back->position = offset;
      break;
    case SEEK_CUR:
      back->position += offset;
      break;
    case SEEK_END: {
      const int64_t size = SeekFile(back->fd, 0, AVSEEK_SIZE);
      if (size < 0) return size;
      back->position = size + offset;
      break;
    }
    default:
      return AVERROR(EINVAL);
  }
  return back->position;
}

// Frees an I/O context of ours (its buffer and the context; the descriptor stays open).
void FreeIo(AVIOContext*& io) {
  if (!io) return;
  av_freep(&io->buffer);
  avio_context_free(&io);
}

struct Item {
  enum { PICTURE, SOUND } kind = PICTURE;
  uint32_t number = 0;
  bool graphics = false;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  uint8_t palette[256][3] = {};
  std::vector<int16_t> sound;  // interleaved stereo
};

}  // namespace

class VideoWriter::Encoder {
 public:
  Encoder(std::string path, Kind kind) : path_(std::move(path)), kind_(kind) {}

  ~Encoder() {
    Stop();
    StopRuns();
    for (auto& run : runs_) {
      for (AVPacket*& packet : run->packets) av_packet_free(&packet);
    }
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    av_frame_free(&picture_);
    av_packet_free(&packet_);
    CloseFile();
    avformat_free_context(format_);
  }

  bool Open(std::string& error) {
    av_log_set_level(AV_LOG_QUIET);
    int rc = avformat_alloc_output_context2(
        &format_, nullptr, kind_ == Kind::LOSSLESS ? "matroska" : "mp4", path_.c_str());
    if (rc < 0 || !format_) return Refuse(error, "no muxer: " + AvError(rc));
    if (!OpenVideo(error) || !OpenAudio(error)) return false;
    packet_ = av_packet_alloc();
    if (!packet_) return Refuse(error, "out of memory");
    if (!OpenFile(error)) return false;
    AVDictionary* options = nullptr;
    // The shared file: the index at the front, so that a streaming player starts at once.
    if (kind_ == Kind::SHARING) av_dict_set(&options, "movflags", "+faststart", 0);
    rc = avformat_write_header(format_, &options);
    av_dict_free(&options);
    if (rc < 0) return Refuse(error, AvError(rc));
    // The lossless pictures reach the file some runs after their sound; the sound waits.
    format_->max_interleave_delta = static_cast<int64_t>(60) * AV_TIME_BASE;
    // A system out of threads (a process limit) refuses the video with one line.
    try {
      if (kind_ == Kind::LOSSLESS) {
        for (int i = 0; i < EncoderThreads(); ++i) {
          runThreads_.emplace_back([this] {
            pthread_setname_np(pthread_self(), "video runs");
            EncodeRuns();
          });
        }
      }
      worker_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "video encoder");
        Work();
      });
    } catch (const std::system_error& e) {
      return Refuse(error, std::string("cannot start the encoder's threads: ") + e.what());
    }
    return true;
  }

  bool Queue(Item&& item, std::string& error) {
    std::unique_lock<std::mutex> lock(mutex_);
    spaceFree_.wait(lock, [this] { return queue_.size() < MAX_QUEUED_ITEMS || failed_; });
    if (failed_) {
      error = failure_;
      return false;
    }
    queue_.push_back(std::move(item));
    itemReady_.notify_one();
    return true;
  }

  // A spare item whose buffers are already allocated.
  Item TakeSpare() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (spare_.empty()) return Item{};
    Item item = std::move(spare_.back());
    spare_.pop_back();
    return item;
  }

  // `ended` false: the writer is dropped without the run having ended (it was refused), and a
  // file without pictures is left alone, unreported.
  bool Finish(std::string& error, bool ended) {
    Stop();
    if (!failed_ && !finished_) {
      finished_ = true;
      if (kind_ == Kind::LOSSLESS) {
        SubmitRun();
        WriteRuns(0);
        StopRuns();
      }
      if (nextFrame_ == 0) return ended ? Discard() : CloseFile();
      // The sound lasts at least as long as the pictures.
      AppendSilenceUpTo(SamplesForFrames(nextFrame_, AUDIO_RATE));
      EncodeSound(true);
      if (!failed_ && kind_ == Kind::SHARING) Drain(video_, videoStream_, nullptr, true);
      if (!failed_) Drain(audio_, audioStream_, nullptr, true);
      if (!failed_) {
        if (const int rc = av_write_trailer(format_); rc < 0) Fail(AvError(rc));
      }
      if (!failed_ && format_->pb && format_->pb->error < 0) Fail(AvError(format_->pb->error));
      if (!CloseFile() && !failed_) Fail("the file could not be closed");
    }
    if (failed_) {
      error = failure_;
      return false;
    }
    return true;
  }

  uint64_t FramesDone() const { return framesDone_.load(std::memory_order_relaxed); }

  std::optional<FileIdentity> Identity() const { return identity_; }

 private:
  // Creates (or truncates) the file as a local file and gives the muxer our I/O on it.
  bool OpenFile(std::string& error) {
    // Read and write: the shared file reads back what it wrote to move its index to the front.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno == EACCES)
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) return Refuse(error, std::strerror(errno));
    identity_ = IdentityOfOpenFile(fd_);
    auto* buffer = static_cast<unsigned char*>(av_malloc(IO_BUFFER_BYTES));
    if (buffer) {
      format_->pb =
          avio_alloc_context(buffer, IO_BUFFER_BYTES, 1, &fd_, nullptr, WriteToFile, SeekOutput);
    }
    if (!format_->pb) {
      av_free(buffer);
      return Refuse(error, "out of memory");
    }
    // A pipe or a terminal cannot go back to fill in sizes.
    if (::lseek(fd_, 0, SEEK_CUR) < 0) format_->pb->seekable = 0;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The muxer opens nothing of its own but its read-back of this file.
    format_->opaque = this;
    format_->io_open = OpenReadBack;
    format_->io_close2 = CloseReadBack;
    return true;
  }

  static int OpenReadBack(AVFormatContext* format, AVIOContext** io, const char* url, int flags,
                          AVDictionary** /*options*/) {
    auto* self = static_cast<Encoder*>(format->opaque);
    if ((flags & AVIO_FLAG_WRITE) || !url || !format->url || std::strcmp(url, format->url) != 0 ||
        self->fd_ < 0) {
      return AVERROR(EPERM);
    }
    self->readBack_ = ReadBack{self->fd_, 0};
    auto* buffer = static_cast<unsigned char*>(av_malloc(IO_BUFFER_BYTES));
    *io = buffer ? avio_alloc_context(buffer, IO_BUFFER_BYTES, 0, &self->readBack_, ReadFromFile,
                                      nullptr, SeekReadBack)
                 : nullptr;
    if (!*io) {
      av_free(buffer);
      return AVERROR(ENOMEM);
    }
    return 0;
  }

  static int CloseReadBack(AVFormatContext* /*format*/, AVIOContext* io) {
    FreeIo(io);
    return 0;
  }

  // Writes out what the muxer has buffered and closes the file; false if it was not all written.
  bool CloseFile() {
    bool written = true;
    if (format_ && format_->pb) {
      avio_flush(format_->pb);
      written = format_->pb->error >= 0;
      FreeIo(format_->pb);
    }
    if (fd_ >= 0) {
      written = ::close(fd_) == 0 && written;
      fd_ = -1;
    }
    return written;
  }

  // A run that recorded no picture: a file without frames is no video players read, so none is
  // left, and a line says why.
  bool Discard() {
    CloseFile();
    if (identity_ && IdentityOfName(path_) == identity_) ::unlink(path_.c_str());
    std::cerr << "demo: no video written to " << path_ << ": the run ended before its first picture"
              << std::endl;
    return true;
  }

  bool Refuse(std::string& error, const std::string& why) {
    error = "cannot write the video file " + path_ + ": " + why;
    return false;
  }

  bool OpenVideo(std::string& error) {
    const bool lossless = kind_ == Kind::LOSSLESS;
    const AVCodec* codec = avcodec_find_encoder_by_name(lossless ? "libx264rgb" : "libx264");
    if (!codec) return Refuse(error, "this FFmpeg has no H.264 encoder (libx264)");
    videoStream_ = avformat_new_stream(format_, nullptr);
    video_ = avcodec_alloc_context3(codec);
    picture_ = av_frame_alloc();
    if (!videoStream_ || !video_ || !picture_) return Refuse(error, "out of memory");
    video_->width = lossless ? SCAN_WIDTH : SHARE_WIDTH;
    video_->height = lossless ? SCAN_LINES : SHARE_HEIGHT;
    video_->time_base = AVRational{FRAME_RATE_DEN, FRAME_RATE_NUM};
    video_->framerate = AVRational{FRAME_RATE_NUM, FRAME_RATE_DEN};
    // 320 x 400 on a 4:3 screen: each pixel 5 units wide and 3 high. The shared file's pixels are
    // square already.
    video_->sample_aspect_ratio = lossless ? AVRational{5, 3} : AVRational{1, 1};
    video_->gop_size = KEY_FRAME_INTERVAL;
    video_->thread_count = EncoderThreads();
    if (lossless) {
      SetUpLossless(video_);
    } else {
      video_->pix_fmt = AV_PIX_FMT_YUV420P;
      video_->colorspace = AVCOL_SPC_BT709;
      video_->color_primaries = AVCOL_PRI_BT709;
      video_->color_trc = AVCOL_TRC_BT709;
      video_->color_range = AVCOL_RANGE_MPEG;
      av_opt_set(video_->priv_data, "preset", SHARE_PRESET, 0);
      av_opt_set(video_->priv_data, "crf", SHARE_CRF, 0);
      av_opt_set(video_->priv_data, "x264-params", SHARE_PARAMS, 0);
      av_opt_set(video_->priv_data, "profile", "high", 0);
    }
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int rc = avcodec_open2(video_, codec, nullptr); rc < 0) {
      return Refuse(error, "the H.264 encoder refused: " + AvError(rc));
    }
    avcodec_parameters_from_context(videoStream_->codecpar, video_);
    videoStream_->time_base = video_->time_base;
    videoStream_->sample_aspect_ratio = video_->sample_aspect_ratio;
    // The Matroska muxer would write the rate as a whole number of nanoseconds a frame; left out,
    // readers take the exact rate that the H.264 stream carries. MP4 keeps exact timestamps.
    if (!lossless) videoStream_->avg_frame_rate = video_->framerate;

    picture_->format = video_->pix_fmt;
    picture_->width = video_->width;
    picture_->height = video_->height;
    if (const int rc = av_frame_get_buffer(picture_, 0); rc < 0) return Refuse(error, AvError(rc));
    Item black;
    Convert(black);  // frames before the first picture are black
    return true;
  }

  // The lossless encoder's settings; the same for the header's encoder and each run's.
  void SetUpLossless(AVCodecContext* codec) const {
    codec->width = SCAN_WIDTH;
    codec->height = SCAN_LINES;
    codec->time_base = AVRational{FRAME_RATE_DEN, FRAME_RATE_NUM};
    codec->framerate = AVRational{FRAME_RATE_NUM, FRAME_RATE_DEN};
    codec->sample_aspect_ratio = AVRational{5, 3};
    codec->gop_size = RUN_FRAMES;
    codec->thread_count = 1;  // the runs are the threads
    codec->pix_fmt = AV_PIX_FMT_BGR0;
    av_opt_set(codec->priv_data, "preset", "ultrafast", 0);
    av_opt_set(codec->priv_data, "qp", "0", 0);
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }

  bool OpenAudio(std::string& error) {
    const bool lossless = kind_ == Kind::LOSSLESS;
    const AVCodec* codec = avcodec_find_encoder(lossless ? AV_CODEC_ID_FLAC : AV_CODEC_ID_AAC);
    if (!codec)
      return Refuse(
          error, lossless ? "this FFmpeg has no FLAC encoder" : "this FFmpeg has no AAC encoder");
    audioStream_ = avformat_new_stream(format_, nullptr);
    audio_ = avcodec_alloc_context3(codec);
    if (!audioStream_ || !audio_) return Refuse(error, "out of memory");
    audio_->sample_rate = AUDIO_RATE;
    audio_->sample_fmt = lossless ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&audio_->ch_layout, 2);
    audio_->time_base = AVRational{1, AUDIO_RATE};
    if (!lossless) audio_->bit_rate = 192000;
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) audio_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int rc = avcodec_open2(audio_, codec, nullptr); rc < 0) {
      return Refuse(error, "the sound encoder refused: " + AvError(rc));
    }
    avcodec_parameters_from_context(audioStream_->codecpar, audio_);
    audioStream_->time_base = audio_->time_base;
    audioBlock_ =
        audio_->frame_size > 0 && !(codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE)
            ? audio_->frame_size
            : DEFAULT_AUDIO_BLOCK;
    smallLastBlock_ = (codec->capabilities &
                       (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE)) != 0;
    return true;
  }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      itemReady_.notify_all();
    }
    if (worker_.joinable()) worker_.join();
  }

  void Work() {
    for (;;) {
      Item item;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        itemReady_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) return;  // stopping, and everything queued is done
        item = std::move(queue_.front());
        queue_.pop_front();
        spaceFree_.notify_one();
      }
      if (!failed_) {
        if (item.kind == Item::PICTURE) {
          AddPicture(item);
        } else {
          AddSound(item);
        }
      }
      Recycle(std::move(item));
    }
  }

  // An item whose buffers may serve again.
  void Recycle(Item&& item) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (spare_.size() < MAX_QUEUED_ITEMS) spare_.push_back(std::move(item));
  }

  // --- Lossless runs ----------------------------------------------------------------------------
  // The lossless encoder's own frame threads hardly run side by side on these pictures; runs of
  // frames encoded by encoders of their own do. Each run begins with a key frame; the encoder
  // thread writes the runs in order.

  struct Run {
    int64_t firstFrame = 0;
    std::vector<std::shared_ptr<Item>> pictures;  // one a frame
    std::vector<AVPacket*> packets;
    std::string error;
    bool done = false;
  };

  void AddToRun(const std::shared_ptr<Item>& picture) {
    if (!filling_) {
      filling_ = std::make_unique<Run>();
      filling_->firstFrame = nextFrame_;
    }
    filling_->pictures.push_back(picture ? picture : std::make_shared<Item>());
    ++nextFrame_;
    if (filling_->pictures.size() == RUN_FRAMES) {
      SubmitRun();
      // No more runs under way than there are encoders, and one more being filled.
      WriteRuns(static_cast<std::size_t>(runThreads_.size()));
    }
  }

  void SubmitRun() {
    if (!filling_) return;
    std::lock_guard<std::mutex> lock(runMutex_);
    runWork_.push_back(filling_.get());
    runs_.push_back(std::move(filling_));
    runReady_.notify_one();
  }

  // Writes the finished runs at the front, waiting until no more than `underWay` are left.
  void WriteRuns(std::size_t underWay) {
    for (;;) {
      std::unique_ptr<Run> run;
      {
        std::unique_lock<std::mutex> lock(runMutex_);
        if (runs_.empty()) return;
        if (!runs_.front()->done) {
          if (runs_.size() <= underWay) return;
          runDone_.wait(lock, [this] { return runs_.front()->done; });
        }
        run = std::move(runs_.front());
        runs_.pop_front();
      }
      if (!run->error.empty()) Fail(run->error);
      for (AVPacket*& packet : run->packets) {
        if (!failed_) WritePacket(packet, video_->time_base, videoStream_);
        av_packet_free(&packet);
      }
      framesDone_.fetch_add(run->pictures.size(), std::memory_order_relaxed);
      for (auto& picture : run->pictures) {
        if (picture.use_count() == 1) Recycle(std::move(*picture));
      }
    }
  }

  void EncodeRuns() {
    for (;;) {
      Run* run;
      {
        std::unique_lock<std::mutex> lock(runMutex_);
        runReady_.wait(lock, [this] { return !runWork_.empty() || runsStopping_; });
        if (runWork_.empty()) return;
        run = runWork_.front();
        runWork_.pop_front();
      }
      if (!failed_) EncodeRun(*run);
      std::lock_guard<std::mutex> lock(runMutex_);
      run->done = true;
      runDone_.notify_all();
    }
  }

  void EncodeRun(Run& run) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264rgb");
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    const auto finish = [&](const std::string& error) {
      if (!error.empty() && run.error.empty()) run.error = error;
      av_packet_free(&packet);
      av_frame_free(&frame);
      avcodec_free_context(&encoder);
    };
    if (!encoder || !frame || !packet) return finish("out of memory");
    SetUpLossless(encoder);
    if (const int rc = avcodec_open2(encoder, codec, nullptr); rc < 0) {
      return finish("the H.264 encoder refused: " + AvError(rc));
    }
    // Every run's stream parameters are the header's, or the runs could not follow each other.
    if (encoder->extradata_size != video_->extradata_size ||
        std::memcmp(encoder->extradata, video_->extradata, encoder->extradata_size) != 0) {
      return finish("the H.264 encoder changed its stream parameters");
    }
    frame->format = encoder->pix_fmt;
    frame->width = encoder->width;
    frame->height = encoder->height;
    if (const int rc = av_frame_get_buffer(frame, 0); rc < 0) return finish(AvError(rc));
    const auto collect = [&]() {
      for (;;) {
        const int rc = avcodec_receive_packet(encoder, packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return std::string();
        if (rc < 0) return "the H.264 encoder failed: " + AvError(rc);
        AVPacket* kept = av_packet_alloc();
        if (!kept) return std::string("out of memory");
        av_packet_move_ref(kept, packet);
        run.packets.push_back(kept);
      }
    };
    for (std::size_t i = 0; i < run.pictures.size(); ++i) {
      if (const int rc = av_frame_make_writable(frame); rc < 0) return finish(AvError(rc));
      ConvertLossless(*run.pictures[i], frame);
      frame->pts = run.firstFrame + static_cast<int64_t>(i);
      if (const int rc = avcodec_send_frame(encoder, frame); rc < 0) {
        return finish("the H.264 encoder failed: " + AvError(rc));
      }
      if (std::string error = collect(); !error.empty()) return finish(error);
    }
    avcodec_send_frame(encoder, nullptr);
    finish(collect());
  }

  void StopRuns() {
    {
      std::lock_guard<std::mutex> lock(runMutex_);
      runsStopping_ = true;
      runReady_.notify_all();
    }
    for (std::thread& thread : runThreads_) {
      if (thread.joinable()) thread.join();
    }
  }

  void AddPicture(Item& item) {
    if (!havePicture_) {
      havePicture_ = true;
      firstNumber_ = item.number;
    }
    if (item.number < firstNumber_) return;
    const int64_t index = static_cast<int64_t>(item.number - firstNumber_);
    if (index < nextFrame_) return;  // already shown
    // Retraces without a picture show what was on screen before.
    if (kind_ == Kind::LOSSLESS) {
      while (nextFrame_ < index && !failed_) AddToRun(lastPicture_);
      lastPicture_ = std::make_shared<Item>(std::move(item));
      AddToRun(lastPicture_);
    } else {
      while (nextFrame_ < index && !failed_) SendPicture();
      if (failed_) return;
      Convert(item);
      SendPicture();
    }
    // Until the sound card plays, the track is silent: it has played nothing up to the end of
    // this frame.
    if (!soundSeen_) AppendSilenceUpTo(SamplesForFrames(nextFrame_, AUDIO_RATE));
  }

  void SendPicture() {
    picture_->pts = nextFrame_++;
    if (const int rc = avcodec_send_frame(video_, picture_); rc < 0) {
      Fail("the H.264 encoder failed: " + AvError(rc));
      return;
    }
    Drain(video_, videoStream_, nullptr, false);
    framesDone_.store(static_cast<uint64_t>(nextFrame_), std::memory_order_relaxed);
  }

  // Fills the encoder's frame with the picture: the 400-line scan-out, each picture row on
  // SCAN_LINES / height scan lines (and likewise across), black in text mode.
  void Convert(const Item& item) {
    if (const int rc = av_frame_make_writable(picture_); rc < 0) {
      Fail(AvError(rc));
      return;
    }
    if (kind_ == Kind::LOSSLESS) {
      ConvertLossless(item, picture_);
    } else {
      ToYuv420(View(item), picture_->data, picture_->linesize);
    }
  }

  static VideoPicture View(const Item& item) {
    return {item.graphics, item.width, item.height, item.pixels.data(), item.palette};
  }

  static void ConvertLossless(const Item& item, AVFrame* frame) {
    ToBgr0(View(item), frame->data[0], frame->linesize[0]);
  }

  void AddSound(const Item& item) {
    soundSeen_ = true;
    pendingSound_.insert(pendingSound_.end(), item.sound.begin(), item.sound.end());
    soundSamples_ += static_cast<int64_t>(item.sound.size() / 2);
    EncodeSound(false);
  }

  void AppendSilenceUpTo(int64_t samples) {
    if (samples <= soundSamples_) return;
    pendingSound_.resize(
        pendingSound_.size() + static_cast<std::size_t>(samples - soundSamples_) * 2, 0);
    soundSamples_ = samples;
    EncodeSound(false);
  }

  // Encodes whole blocks of the pending sound; at the end also the rest.
  void EncodeSound(bool final) {
    std::size_t used = 0;
    const std::size_t available = pendingSound_.size() / 2;
    while (!failed_) {
      int count = audioBlock_;
      const std::size_t left = available - used;
      if (left < static_cast<std::size_t>(count)) {
        if (!final || left == 0) break;
        count = static_cast<int>(left);
      }
      AVFrame* frame = av_frame_alloc();
      if (!frame) {
        Fail("out of memory");
        break;
      }
      // A codec that takes whole blocks only gets the last one padded with silence.
      frame->nb_samples = count < audioBlock_ && !smallLastBlock_ ? audioBlock_ : count;
      frame->format = audio_->sample_fmt;
      frame->sample_rate = audio_->sample_rate;
      av_channel_layout_copy(&frame->ch_layout, &audio_->ch_layout);
      if (const int rc = av_frame_get_buffer(frame, 0); rc < 0) {
        av_frame_free(&frame);
        Fail(AvError(rc));
        break;
      }
      const int16_t* in = pendingSound_.data() + used * 2;
      if (audio_->sample_fmt == AV_SAMPLE_FMT_S16) {
        std::memset(frame->data[0], 0, static_cast<std::size_t>(frame->nb_samples) * 4);
        std::memcpy(frame->data[0], in, static_cast<std::size_t>(count) * 4);
      } else {
        auto* left = reinterpret_cast<float*>(frame->data[0]);
        auto* right = reinterpret_cast<float*>(frame->data[1]);
        for (int i = 0; i < frame->nb_samples; ++i) {
          left[i] = i < count ? in[2 * i] / 32768.0f : 0.0f;
          right[i] = i < count ? in[2 * i + 1] / 32768.0f : 0.0f;
        }
      }
      frame->pts = soundPts_;
      soundPts_ += frame->nb_samples;
      used += static_cast<std::size_t>(count);
      Drain(audio_, audioStream_, frame, false);
      av_frame_free(&frame);
    }
    pendingSound_.erase(pendingSound_.begin(),
                        pendingSound_.begin() + static_cast<std::ptrdiff_t>(used * 2));
  }

  // Sends `frame` (if any; at the end a flush) and writes every packet the encoder has ready.
  void Drain(AVCodecContext* codec, AVStream* stream, AVFrame* frame, bool flush) {
    if (frame || flush) {
      if (const int rc = avcodec_send_frame(codec, flush ? nullptr : frame); rc < 0) {
        Fail("the encoder failed: " + AvError(rc));
        return;
      }
    }
    for (;;) {
      const int rc = avcodec_receive_packet(codec, packet_);
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return;
      if (rc < 0) {
        Fail("the encoder failed: " + AvError(rc));
        return;
      }
      if (!WritePacket(packet_, codec->time_base, stream)) return;
    }
  }

  // Writes an encoded packet (and gives up its data); false once the file cannot be written.
  bool WritePacket(AVPacket* packet, AVRational timeBase, AVStream* stream) {
    if (packet->duration == 0 && stream == videoStream_) packet->duration = 1;
    av_packet_rescale_ts(packet, timeBase, stream->time_base);
    packet->stream_index = stream->index;
    if (const int written = av_interleaved_write_frame(format_, packet); written < 0) {
      Fail(AvError(written));
      return false;
    }
    if (format_->pb->error < 0) {
      Fail(AvError(format_->pb->error));
      return false;
    }
    return true;
  }

  void Fail(const std::string& why) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (failed_) return;
    failure_ = "cannot write the video file " + path_ + ": " + why;
    failed_ = true;
    spaceFree_.notify_all();
  }

  const std::string path_;
  const Kind kind_;

  int fd_ = -1;
  std::optional<FileIdentity> identity_;
  ReadBack readBack_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* video_ = nullptr;
  AVCodecContext* audio_ = nullptr;
  AVStream* videoStream_ = nullptr;
  AVStream* audioStream_ = nullptr;
  AVFrame* picture_ = nullptr;
  AVPacket* packet_ = nullptr;
  int audioBlock_ = DEFAULT_AUDIO_BLOCK;
  bool smallLastBlock_ = false;

  // Encoder thread only.
  bool havePicture_ = false;
  uint32_t firstNumber_ = 0;
  int64_t nextFrame_ = 0;
  bool soundSeen_ = false;
  std::vector<int16_t> pendingSound_;
  int64_t soundSamples_ = 0;  // samples on the track, pending ones included
  int64_t soundPts_ = 0;
  bool finished_ = false;

  // Lossless runs.
  std::shared_ptr<Item> lastPicture_;
  std::unique_ptr<Run> filling_;
  std::deque<std::unique_ptr<Run>> runs_;  // submitted, in frame order, not yet written
  std::deque<Run*> runWork_;               // submitted, not yet taken by an encoder
  std::vector<std::thread> runThreads_;
  std::mutex runMutex_;
  std::condition_variable runReady_;
  std::condition_variable runDone_;
  bool runsStopping_ = false;

  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable itemReady_;
  std::condition_variable spaceFree_;
  std::deque<Item> queue_;
  std::vector<Item> spare_;
  bool stopping_ = false;
  std::atomic<bool> failed_{false};
  std::string failure_;
  std::atomic<uint64_t> framesDone_{0};
};

VideoWriter::VideoWriter(std::string path) : path_(std::move(path)) {}

VideoWriter::~VideoWriter() {
  std::string ignored;
  if (encoder_) encoder_->Finish(ignored, false);
}

bool VideoWriter::Open(std::string& error) {
  Kind kind;
  if (!KindOf(path_, kind)) {
    error = Refusal(path_);
    return false;
  }
  encoder_ = std::make_unique<Encoder>(path_, kind);
  if (!encoder_->Open(error)) {
    encoder_.reset();
    return false;
  }
  return true;
}

bool VideoWriter::Picture(uint32_t number, const pc::Picture& picture, std::string& error) {
  if (!encoder_) return true;
  Item item = encoder_->TakeSpare();
  item.kind = Item::PICTURE;
  item.number = number;
  item.graphics = picture.graphics;
  item.width = picture.graphics ? std::clamp(picture.width, 0, MAX_PICTURE_WIDTH) : 0;
  item.height = picture.graphics ? std::clamp(picture.height, 0, MAX_PICTURE_HEIGHT) : 0;
  item.pixels.assign(picture.pixels,
                     picture.pixels + static_cast<std::size_t>(item.width) * item.height);
  std::memcpy(item.palette, picture.palette, sizeof item.palette);
  return encoder_->Queue(std::move(item), error);
}

bool VideoWriter::Audio(const int16_t* frames, int count, int rate, std::string& error) {
  if (!encoder_ || count <= 0) return true;
  if (rate != AUDIO_RATE) {
    error = "cannot write the video file " + path_ + ": the sound comes at " +
            std::to_string(rate) + " Hz, the file takes " + std::to_string(AUDIO_RATE) + " Hz";
    return false;
  }
  Item item = encoder_->TakeSpare();
  item.kind = Item::SOUND;
  item.sound.assign(frames, frames + static_cast<std::size_t>(count) * 2);
  return encoder_->Queue(std::move(item), error);
}

bool VideoWriter::Finish(std::string& error) {
  if (!encoder_) return true;
  const bool ok = encoder_->Finish(error, true);
  encoder_.reset();
  return ok;
}

std::optional<FileIdentity> VideoWriter::WrittenFile() const {
  return encoder_ ? encoder_->Identity() : std::nullopt;
}

uint64_t VideoWriter::FramesDone() const { return encoder_ ? encoder_->FramesDone() : 0; }

}  // namespace pc::detail

// The one entry point the program looks up when it loads the video writer (--video).
extern "C" __attribute__((visibility("default"))) pc::detail::Recorder* DemoNewVideoWriter(
    const char* path) {
  return new pc::detail::VideoWriter(path);
}

/*
 * Adds one sink to the process log on construction and removes that same sink on destruction.
 * Lines refers into the sink, so copy whatever must outlive this object.
 */
#pragma once
// Captures the process log for one scope.
#include <memory>
#include <vector>

#include "platform/base/Log.h"

class CapturedLog {
  public:
    CapturedLog() { engine::log().AddSink(sink_); }
    ~CapturedLog() { engine::log().RemoveSink(sink_); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<engine::CaptureSink::Line>& Lines() const { return sink_->Lines(); }

  private:
    std::shared_ptr<engine::CaptureSink> sink_ = std::make_shared<engine::CaptureSink>();
};

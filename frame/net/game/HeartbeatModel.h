#pragma once

#include "frame/core/model/QZModel.h"

namespace qz {

/// The settings and measurements of the heartbeat, in seconds. Times are the client's UTC timestamps.
class HeartbeatModel : public QZModel {
    QZ_TYPE(HeartbeatModel, QZModel, "QZFrame.HeartbeatModel")

public:
    /// The least time between two requests.
    int IntervalTime = 10;
    int TimeOut = 8;

    /// -1 until a request has been sent since the last close.
    double LastSendHeartbeatTime = -1;
    /// -1 while the last request is unanswered.
    double LastReceiveHeartbeatTime = -1;
    double StartTime = 0;
    double EndTime = 0;

    double RTT = 0;
    /// Of the last complete group of ten round trips.
    double AverageRTT = 0;
    /// The group that is being collected.
    int countRTT = 0;
    double sumRTT = 0;
};

}  // namespace qz

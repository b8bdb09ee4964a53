#pragma once

// What the benchmarks of the largest project share: building it in the
// session's database, loading its window, and running the benchmarks the
// command line selects.

#include "gprogressdlg.h"
#include "projectfixture.h"

#include <benchmark/benchmark.h>

namespace Bench {

// The largest project the rack allows in a new group "Benchmark"; its id,
// 0 on failure.
inline int buildLargestProject()
{
    const int group = Sample::createGroup(QStringLiteral("Benchmark"));
    return Sample::buildProject(group, QStringLiteral("Largest"), Sample::largest());
}

// The window of the open project, loaded as the project dialog's loader does.
inline GGraphView *loadOpenProject()
{
    GProgressDlg loader(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    loader.setMode(GProgressDlg::Load, nullptr);
    loader.runJob();
    return loader.view();
}

inline int runBenchmarks(int *argc, char **argv)
{
    benchmark::Initialize(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace Bench

// The configuration image of the largest project the rack allows: building
// it from the loaded project window, and writing it to the simulated RTU
// over TCP, measured against the pacing that the maintenance link itself
// imposes (at least 50 ms between two exchanges on TCP, so 166 exchanges of
// a download cannot take less than about 8.3 s).
//
//   bench_image [--benchmark_filter=...]   (runs in a temporary installation)
#include "benchproject.h"
#include "configtransfer.h"
#include "csieddevicerecord.h"
#include "cspoint.h"
#include "ddm.h"
#include "gieddevice.h"
#include "gimagesource.h"
#include "gsettingranges.h"
#include "grtudevice.h"
#include "simrtu.h"
#include "simserver.h"

#include <QApplication>
#include <QFile>

#include <memory>

namespace {

constexpr int kTcpSpacingMs = 50;
// Exchanges of a TCP download: diagnostics, EEPROM mode, 164 sections.
constexpr int kDownloadExchanges = 2 + DDM::kSections;

GGraphView *view = nullptr;

// The IEDs of the largest project read far more registers than the 64 rows
// an image block maps; the image takes the first register runs of each
// device (a run of AI registers in scan list 1, DI registers in scan list 2).
void fitScanLists()
{
    for (GIedDevice *ied : std::as_const(view->rtu()->ieds)) {
        if (!ied || !ied->getRecord())
            continue;
        CsIedDeviceRecord *record = ied->getRecord();
        int kept = 0;
        for (CsPoint *p : std::as_const(record->aiPoints)) {
            auto *ai = static_cast<CsPointAiRecord *>(p);
            ai->IedScanType = 0;
            ai->IedRegNum = kept < 40 ? 100 + kept : 0;
            if (kept++ >= 40)
                ai->ChannelName.clear();
        }
        kept = 0;
        for (CsPoint *p : std::as_const(record->diPoints)) {
            auto *di = static_cast<CsPointDiRecord *>(p);
            di->IedScanType = 1;
            di->IedRegNum = kept < 16 ? 300 + kept / 8 : 0;
            if (kept++ >= 16)
                di->ChannelName.clear();
        }
        for (CsPoint *p : std::as_const(record->accPoints)) {
            auto *acc = static_cast<CsPointAccRecord *>(p);
            acc->IedRegNum = 0;
            acc->ChannelName.clear();
        }
    }
}

void BM_BuildImage(benchmark::State &state)
{
    DdmSource source;
    QString why;
    if (!gatherImageSource(view, &source, &why)) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    QStringList warnings;
    const int reads = GSettingRanges::reads();
    for (auto _ : state) {
        DDM ddm(source);
        if (!ddm.build()) {
            state.SkipWithError(qPrintable(ddm.errorText()));
            return;
        }
        warnings = ddm.warnings();
        benchmark::DoNotOptimize(ddm.image().constData());
    }
    state.counters["text_bytes"] = double(source.projectText.toUtf8().size());
    state.counters["warnings"] = double(warnings.size());
    // Readings of the configuration definitions for the settings' ranges, per build.
    state.counters["definition_reads"] =
            benchmark::Counter(double(GSettingRanges::reads() - reads), benchmark::Counter::kAvgIterations);
}

void BM_DownloadOverTcp(benchmark::State &state)
{
    DdmSource source;
    QString why;
    gatherImageSource(view, &source, &why);
    DDM ddm(source);
    if (!ddm.build()) {
        state.SkipWithError(qPrintable(ddm.errorText()));
        return;
    }
    QFile file(QStringLiteral("tmp/RtuImage.cfg"));
    file.open(QIODevice::WriteOnly);
    file.write(ddm.image());
    file.close();

    SimRtu rtu;
    SimRtuServer server(&rtu);
    ConfigTransferSettings settings;
    settings.ipAddress = QStringLiteral("127.0.0.1");
    settings.portNo = QString::number(server.listenTcp());
    MaintenanceLinkSettings link;
    link.ethernetTimeout = 1000;
    link.accessWordB = "QWMRYD";
    for (auto _ : state) {
        ConfigTransfer job(ConfigTransfer::Download, settings, {});
        job.setLinkSettings(link);
        job.setChecksumAddend(7);
        while (!job.done() && !job.failed())
            job.step();
        if (!job.done())
            state.SkipWithError("the download failed");
    }
    state.counters["floor_ms"] = double(kDownloadExchanges * kTcpSpacingMs);
}

BENCHMARK(BM_BuildImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadOverTcp)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProjectSession session;
    if (!session.isOpen())
        return 1;
    if (Bench::buildLargestProject() == 0)
        return 1;
    std::unique_ptr<GGraphView> loaded(Bench::loadOpenProject());
    view = loaded.get();
    if (!view)
        return 1;
    fitScanLists();
    return Bench::runBenchmarks(&argc, argv);
}

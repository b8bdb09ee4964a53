// Drives the import of an uploaded configuration image: the image's checks
// and the unpacking of its embedded project, then the project import of
// whatever text comes out, against an in-memory SQLite database built from
// the program's schema. Every input runs in a transaction that is rolled
// back afterwards.
//
// Input: [control] bytes...
//   control & 3: the flag stored at the embedded-project header (0 to 3);
//   control & 4: the bytes are packed with zlib first (once, or twice when
//                the flag is 2), so that arbitrary project texts reach the
//                import; otherwise they are stored as they are;
//   control & 8: the stored length is the next two input bytes, which may
//                run past the region, instead of the true length;
//   control & 16: the check byte is left wrong.
//
// Checked: nothing unpacks beyond its buffer, every refusal is one of the
// known results, and a text that imports exports again.

#include "configimage.h"
#include "ddm.h"
#include "fuzzdatabase.h"

#include <QSqlQuery>

#include <cstdint>

#include <zlib.h>

namespace {

constexpr quint8 kAddend = 7;

void fail(const char *what)
{
    FuzzDatabase::fail("fuzz_image_import", what);
}

void setUp()
{
    FuzzDatabase::open("fuzz_image_import");
}

QByteArray pack(const QByteArray &bytes)
{
    uLongf length = compressBound(uLong(bytes.size()));
    QByteArray out(int(length), 0);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &length, reinterpret_cast<const Bytef *>(bytes.constData()),
                  uLong(bytes.size()), 9) != Z_OK)
        fail("compress2 failed");
    out.truncate(int(length));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!gGlobal)
        setUp();
    if (size < 3 || size > 1 << 18)
        return 0;
    const int control = data[0];
    const int flag = control & 3;
    int storedLength = data[1] | data[2] << 8;
    QByteArray payload(reinterpret_cast<const char *>(data + 3), int(size - 3));
    if (control & 4) {
        payload = pack(payload);
        if (flag == 2)
            payload = pack(payload);
    }
    if (payload.size() > DDM::kProjectRoom)
        payload.truncate(DDM::kProjectRoom);
    if (!(control & 8))
        storedLength = int(payload.size());

    QByteArray image(ConfigImage::kSize, 0);
    image[DDM::kProjectFlagAt] = char(flag);
    image[DDM::kProjectLengthAt] = char(storedLength & 0xFF);
    image[DDM::kProjectLengthAt + 1] = char(storedLength >> 8);
    image.replace(DDM::kProjectDataAt, int(payload.size()), payload);
    ConfigImage::stamp(image, QDateTime(QDate(2026, 1, 1), QTime(0, 0)), kAddend);
    if (control & 16)
        image[ConfigImage::kChecksumAt] = char(image.at(ConfigImage::kChecksumAt) ^ 0x01);

    QString text;
    const ConfigImage::ExtractResult extracted = ConfigImage::extractProject(image, kAddend, &text);
    if (extracted < ConfigImage::Extracted || extracted > ConfigImage::NotText)
        fail("unknown extract result");
    if ((control & 16) && extracted != ConfigImage::BadChecksum)
        fail("a wrong check byte was accepted");
    if (storedLength > DDM::kProjectRoom && extracted == ConfigImage::Extracted)
        fail("a length beyond the region was unpacked");
    if (extracted != ConfigImage::Extracted)
        return 0;
    if (text.size() > ConfigImage::kMaxProjectText)
        fail("unpacked beyond the buffer");

    QSqlQuery &query = *gGlobal->query;
    if (!GGlobal::beginTransaction(query))
        fail("no transaction");
    GProjectImporter importer(*gGlobal);
    FuzzDatabase::importProject("fuzz_image_import", importer, text, -1);
    GGlobal::endTransaction(query, false);
    return 0;
}

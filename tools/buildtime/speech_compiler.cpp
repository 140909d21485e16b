// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: derives the spoken word of every question from the word list file, has the
// speech synthesiser flite say each word once, trims the silence around it and writes the
// recordings with a resource file that builds them into the program.
// Usage: speech_compiler wordlists.json pronunciation.json flite voice output-folder [lame]
// With lame named (the browser build), the resource file holds MP3 copies of the recordings
// instead, an eighth of the size. A word whose recording is there already, made from the
// same text with the same voice, is not synthesised or encoded again.

#include "wordbanks/spokenwords.h"
#include "wordbanks/wordlistfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int SampleRate = 16000;

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(1);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(path + QStringLiteral(": cannot be read"));
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        fail(path + QStringLiteral(": cannot be written"));
}

// Word -> text to say instead, from the pronunciation table; every word in it must be a
// spoken word of the lists, so that a stale entry does not go unnoticed.
QMap<QString, QString> readPronunciations(const QString &path, const QMap<QString, QString> &words)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        fail(path + QStringLiteral(": error: not a JSON object of word -> text to say"));
    QMap<QString, QString> table;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!words.contains(it.key()))
            fail(path + QStringLiteral(": error: \"%1\" is not a spoken word of the lists").arg(it.key()));
        const QString text = it.value().toString().simplified();
        if (text.isEmpty()) fail(path + QStringLiteral(": error: \"%1\" has no text to say").arg(it.key()));
        table.insert(it.key(), text);
    }
    return table;
}

// The 16-bit samples of a mono 16 kHz PCM WAV file.
QList<qint16> readSamples(const QByteArray &wav, const QString &what)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        fail(what + QStringLiteral(": the synthesiser wrote no WAV file"));
    bool formatOk = false;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        const char *body = wav.constData() + at + 8;
        if (id == "fmt " && size >= 16) {
            formatOk = qFromLittleEndian<quint16>(body) == 1 && qFromLittleEndian<quint16>(body + 2) == 1
                       && qFromLittleEndian<quint32>(body + 4) == SampleRate
                       && qFromLittleEndian<quint16>(body + 14) == 16;
            if (!formatOk) fail(what + QStringLiteral(": the voice does not speak 16 kHz mono 16-bit PCM"));
        } else if (id == "data" && formatOk) {
            const qsizetype count = qMin(size, wav.size() - at - 8) / 2;
            QList<qint16> samples(count);
            for (qsizetype i = 0; i < count; ++i) samples[i] = qFromLittleEndian<qint16>(body + 2 * i);
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    fail(what + QStringLiteral(": the WAV file holds no sound"));
}

// Cuts the silence before and after the word, keeping a short margin, and brings the
// loudest sample to 90 % of full scale so that every word sounds equally loud.
QList<qint16> trimmed(const QList<qint16> &samples, const QString &what)
{
    int peak = 0;
    for (const qint16 s : samples) peak = qMax(peak, qAbs(int(s)));
    const int threshold = qMax(64, peak / 50);
    qsizetype first = 0, last = samples.size() - 1;
    while (first < samples.size() && qAbs(int(samples[first])) < threshold) ++first;
    while (last > first && qAbs(int(samples[last])) < threshold) --last;
    if (first >= samples.size()) fail(what + QStringLiteral(": the synthesiser said nothing"));
    first = qMax<qsizetype>(0, first - SampleRate / 100);                // 10 ms before
    last = qMin<qsizetype>(samples.size() - 1, last + SampleRate / 25);  // 40 ms after
    const double gain = 0.9 * 32767.0 / peak;
    QList<qint16> out;
    out.reserve(last - first + 1);
    for (qsizetype i = first; i <= last; ++i) out.append(qint16(qBound(-32767.0, samples[i] * gain, 32767.0)));
    return out;
}

QByteArray wavFile(const QList<qint16> &samples)
{
    const quint32 dataSize = quint32(samples.size() * 2);
    QByteArray wav(44 + dataSize, '\0');
    char *p = wav.data();
    const auto put32 = [](char *at, quint32 v) { qToLittleEndian<quint32>(v, at); };
    const auto put16 = [](char *at, quint16 v) { qToLittleEndian<quint16>(v, at); };
    std::memcpy(p, "RIFF", 4);
    put32(p + 4, 36 + dataSize);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    put32(p + 16, 16);
    put16(p + 20, 1);               // PCM
    put16(p + 22, 1);               // mono
    put32(p + 24, SampleRate);      // samples per second
    put32(p + 28, SampleRate * 2);  // bytes per second
    put16(p + 32, 2);               // bytes per sample frame
    put16(p + 34, 16);              // bits per sample
    std::memcpy(p + 36, "data", 4);
    put32(p + 40, dataSize);
    for (qsizetype i = 0; i < samples.size(); ++i) put16(p + 44 + 2 * i, quint16(samples[i]));
    return wav;
}

// 32 kbit/s constant: the whole band of the 16 kHz recordings stays (lame cuts 24 kbit/s at
// 5.8 kHz, which dulls the s, f and th that tell words apart), while its variable rates
// come out larger at this sample rate. No gapless tag fits in a frame this small, so every
// decoder starts with the same lead of silence, which the player skips (sound_web.cpp).
void encodeMp3(const QString &lame, const QString &wavPath, const QString &mp3Path)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lame, {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"),
                         QStringLiteral("32"), wavPath, mp3Path});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        fail(
            QStringLiteral("%1 could not encode %2: %3").arg(lame, wavPath, QString::fromLocal8Bit(process.readAll())));
    // MPEG-2 Layer III at 16 kHz, mono, as the player expects.
    const QByteArray mp3 = readFile(mp3Path);
    if (mp3.size() < 4 || quint8(mp3[0]) != 0xFF || (quint8(mp3[1]) & 0xFE) != 0xF2 || (quint8(mp3[2]) & 0x0C) != 0x08
        || (quint8(mp3[3]) & 0xC0) != 0xC0)
        fail(mp3Path + QStringLiteral(": lame wrote no 16 kHz mono MPEG-2 Layer III stream"));
}

QByteArray synthesise(const QString &flite, const QString &voice, const QString &text, const QString &scratch)
{
    QProcess process;
    process.start(flite, {QStringLiteral("-voice"), voice, QStringLiteral("-t"), text, QStringLiteral("-o"), scratch});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        fail(QStringLiteral("%1 could not say \"%2\": %3").arg(flite, text, QString::fromLocal8Bit(process.readAll())));
    return readFile(scratch);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr,
                     "usage: speech_compiler wordlists.json pronunciation.json flite voice output-folder [lame]\n");
        return 2;
    }
    const QString listsPath = QString::fromLocal8Bit(argv[1]);
    const QString pronunciationPath = QString::fromLocal8Bit(argv[2]);
    const QString flite = QString::fromLocal8Bit(argv[3]);
    const QString voice = QString::fromLocal8Bit(argv[4]);
    const QDir out(QString::fromLocal8Bit(argv[5]));
    const QString lame = argc == 7 ? QString::fromLocal8Bit(argv[6]) : QString();
    const QFileInfo tool(QString::fromLocal8Bit(argv[0]));
    if (!out.mkpath(QStringLiteral("words"))) fail(out.path() + QStringLiteral(": cannot be made"));

    const WordListFile file = parseWordLists(readFile(listsPath));
    if (!file.error.isEmpty()) fail(listsPath + QStringLiteral(": error: ") + file.error);
    const SpokenWords spoken = deriveSpokenWords(file);
    if (!spoken.error.isEmpty()) fail(listsPath + QStringLiteral(": error: ") + spoken.error);

    // Each distinct word once, by its file name; two words may not share one.
    QMap<QString, QString> words;  // spoken word -> where it is first asked
    QMap<QString, QString> byFile;
    for (const SpokenWordSource &w : spoken.words) {
        if (words.contains(w.word)) continue;
        const QString name = speechName(w.word);
        if (byFile.contains(name))
            fail(listsPath
                 + QStringLiteral(": error: %1: \"%2\" and \"%3\" would share the recording %4")
                       .arg(w.where, w.word, byFile[name], name));
        words.insert(w.word, w.where);
        byFile.insert(name, w.word);
    }
    const QMap<QString, QString> pronunciations = readPronunciations(pronunciationPath, words);

    const QDir folder(out.filePath(QStringLiteral("words")));
    const QString scratch = out.filePath(QStringLiteral("synthesised.wav"));
    int made = 0;
    qint64 bytes = 0;
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/speech\">\n");
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        const QString name = speechName(it.key());
        const QString text = pronunciations.value(it.key(), it.key());
        const QString wavPath = folder.filePath(name + QStringLiteral(".wav"));
        const QString mp3Path = folder.filePath(name + QStringLiteral(".mp3"));
        const QString notePath = wavPath + QStringLiteral(".said");
        const QByteArray note = QStringLiteral("%1\n%2\n").arg(voice, text).toUtf8();
        if (!QFile::exists(wavPath) || !QFile::exists(notePath) || readFile(notePath) != note) {
            const QString what = QStringLiteral("\"%1\" (%2)").arg(text, it.value());
            writeFile(wavPath, wavFile(trimmed(readSamples(synthesise(flite, voice, text, scratch), what), what)));
            writeFile(notePath, note);
            QFile::remove(mp3Path);
            ++made;
        }
        QString file = QFileInfo(wavPath).fileName();
        if (!lame.isEmpty()) {
            // Encoded again when this tool (and so the encoding) is newer.
            const QFileInfo mp3(mp3Path);
            if (!mp3.exists() || mp3.lastModified() < tool.lastModified()) encodeMp3(lame, wavPath, mp3Path);
            file = QFileInfo(mp3Path).fileName();
        }
        bytes += QFileInfo(folder.filePath(file)).size();
        qrc += QStringLiteral("    <file alias=\"%1\">words/%2</file>\n").arg(name, file);
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QFile::remove(scratch);
    // Recordings of words no longer in the lists go.
    for (const QString &old : folder.entryList({QStringLiteral("*.wav"), QStringLiteral("*.mp3")}, QDir::Files)) {
        if (!byFile.contains(QFileInfo(old).completeBaseName())) {
            QFile::remove(folder.filePath(old));
            QFile::remove(folder.filePath(old + QStringLiteral(".said")));
        }
    }
    writeFile(out.filePath(QStringLiteral("speech.qrc")), qrc.toUtf8());
    std::printf("%lld spoken words (%d synthesised now with the voice %s), %lld bytes of %s\n", qlonglong(words.size()),
                made, qPrintable(voice), qlonglong(bytes), lame.isEmpty() ? "WAV" : "MP3");
    return 0;
}

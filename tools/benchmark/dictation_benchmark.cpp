// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a dictation's word sounds: from the click that shows a question («Начать»,
// «Дальше») until the word is asked for, until the question is painted, and until the sound
// device plays it (Qt Multimedia's effect or sink reports playing) and until it is heard at
// the sound server's output (recorded from its monitor: an upper bound, which includes the
// recorder's own few milliseconds). Every block of the course is dictated from its
// recordings, and a teacher's list of words that have none is dictated by the program's own
// voice. Needs a sound server (scripts/benchmark.sh starts one with a null sink); prints
// medians and worst cases, asserts nothing.

#include "app/windowset.h"
#include "practice/hard.h"
#include "shell/mainpage.h"
#include "practice/speaking.h"
#include "shell/ownwords.h"
#include "widgets/fonts.h"
#include "widgets/trainerapplication.h"
#include "wordbanks/blocktable.h"
#include "wordbanks/textbookwords.h"

#include <QAudioSink>
#include <QElapsedTimer>
#include <QProcess>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, std::vector<double>> samples;
QElapsedTimer sinceStart;
double requestedAt = -1;

double nowMs() { return double(sinceStart.nsecsElapsed()) / 1e6; }

// Whether the newest player of the program plays: a recording's effect, or the voice's sink.
bool playing()
{
    const QList<QSoundEffect *> effects = qApp->findChildren<QSoundEffect *>(QString(), Qt::FindDirectChildrenOnly);
    const QList<QAudioSink *> sinks = qApp->findChildren<QAudioSink *>(QString(), Qt::FindDirectChildrenOnly);
    for (QSoundEffect *effect : effects)
        if (effect->isPlaying()) return true;
    for (QAudioSink *sink : sinks)
        if (sink->state() == QAudio::ActiveState && sink->processedUSecs() > 0) return true;
    return false;
}

// The players that ended are gone before the next question, so that only its own is seen.
void stopPlayers()
{
    for (QSoundEffect *effect : qApp->findChildren<QSoundEffect *>(QString(), Qt::FindDirectChildrenOnly))
        effect->stop();
    for (QAudioSink *sink : qApp->findChildren<QAudioSink *>(QString(), Qt::FindDirectChildrenOnly)) sink->stop();
    QCoreApplication::processEvents();
}

// What the sound server sends to its speakers, recorded from the default sink's monitor
// (PulseAudio's parec, 16 kHz mono), where it can be started.
class ServerOutput {
public:
    ServerOutput()
    {
        const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (parec.isEmpty()) return;
        m_recorder.start(parec,
                         {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=16000"),
                          QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5"), QStringLiteral("-d"),
                          QStringLiteral("@DEFAULT_MONITOR@")});
        if (!m_recorder.waitForStarted(2000)) return;
        // Its stream is up once it sends (silence).
        m_recorder.waitForReadyRead(2000);
        m_recorder.readAll();
    }
    ~ServerOutput()
    {
        m_recorder.kill();
        m_recorder.waitForFinished(1000);
    }
    bool recording() const { return m_recorder.state() == QProcess::Running; }
    void forget() { m_recorder.readAll(); }
    // Whether a sample louder than silence arrived since the last look.
    bool heard()
    {
        m_pending += m_recorder.readAll();
        bool loud = false;
        for (qsizetype at = 0; at + 1 < m_pending.size(); at += 2) {
            const auto sample = qint16(quint8(m_pending[at]) | (quint8(m_pending[at + 1]) << 8));
            if (std::abs(int(sample)) > 300) loud = true;
        }
        m_pending = m_pending.right(m_pending.size() % 2);
        return loud;
    }

private:
    QProcess m_recorder;
    QByteArray m_pending;
};

ServerOutput *serverOutput = nullptr;

// Waits until `done` holds, two seconds at most; the time it held, or -1.
template <typename Done> double waitFor(double start, Done done)
{
    while (nowMs() - start < 2000) {
        if (done()) return nowMs() - start;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return -1;
}

// One question shown by a click on Button1, timed to the word playing.
void timedQuestion(const std::string &kind)
{
    stopPlayers();
    // The word before has ended: the server's output is silent again.
    QElapsedTimer quiet;
    quiet.start();
    while (serverOutput->recording() && quiet.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
        if (!serverOutput->heard()) break;
    }
    requestedAt = -1;
    const double start = nowMs();
    Hard->Button1->click();
    const double requested = requestedAt;
    QCoreApplication::processEvents();
    Hard->repaint();
    const double painted = nowMs();
    samples[kind + ": question painted"].push_back(painted - start);
    if (requested < 0) return;  // the end display: no word
    samples[kind + ": word asked for"].push_back(requested - start);
    if (const double ms = waitFor(start, playing); ms >= 0) samples[kind + ": player reports playing"].push_back(ms);
    if (serverOutput->recording()) {
        const double ms = waitFor(start, [] { return serverOutput->heard(); });
        samples[kind + (ms >= 0 ? ": heard at the server's output" : ": never heard")].push_back(ms);
    }
}

// A whole dictation of the list in the own-words box, every answer right.
void dictate(const QString &list, const std::string &kind)
{
    OwnWords->WordsEdit->setPlainText(list);
    OwnWords->DictationButton->click();
    if (!Hard->isVisible()) {
        std::printf("not dictated: %s\n", qPrintable(OwnWords->MessageLabel->text()));
        return;
    }
    timedQuestion(kind);
    while (Hard->Button1->isVisible()) {
        Hard->Edit1->setText(unit4::TOTV);
        Hard->Button1->click();
        timedQuestion(kind);
    }
    Hard->Button3->click();
}

void report(const std::string &what, std::vector<double> v)
{
    const std::vector<double> inOrder = v;
    std::sort(v.begin(), v.end());
    const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    const auto worst = std::max_element(inOrder.begin(), inOrder.end()) - inOrder.begin() + 1;
    std::printf("%-40s %6zu  %9.2f  %9.2f  %5td\n", what.c_str(), v.size(), median, v.back(), worst);
}

}  // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    TrainerApplication app(argc, argv);
    installFontSubstitutes();
    createWindowSet();
    showMainPage();
    sinceStart.start();
    while (nowMs() < 200) QCoreApplication::processEvents();
    // The built-in voice, with the moment each word is asked for noted.
    Speaking::setSpeaker([](const QString &word) {
        requestedAt = nowMs();
        Speaking::playRecording(word);
    });

    ServerOutput output;
    serverOutput = &output;
    if (!output.recording()) std::printf("no recording of the sound server's output (parec)\n");
    Form1->hide();
    OwnWords->show();
    for (int round = 0; round < rounds; ++round) {
        for (const int block : blocksByModule()) dictate(textbookListText(block), "recorded word");
        dictate(QStringLiteral("sparrow - воробей\nkangaroo - кенгуру\nwatermelon - арбуз\npencil case - пенал\n"
                               "grandmother - бабушка"),
                "the program's voice");
    }

    std::printf("\n%-40s %6s  %9s  %9s  %5s\n", "from the click (ms)", "words", "median", "worst", "at");
    for (const auto &[what, v] : samples) report(what, v);
    destroyWindowSet();
    return 0;
}

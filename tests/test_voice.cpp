// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own voice, as every build has it: a teacher's word comes out as speech of a
// plausible length, not silence, starting at once, and the same each time.

#include "platform/flitevoice.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

double seconds(const FliteVoice::Sound &sound) { return double(sound.samples.size()) / sound.sampleRate; }

double rootMeanSquare(const FliteVoice::Sound &sound)
{
    double sum = 0;
    for (const std::int16_t sample : sound.samples) sum += double(sample) * sample;
    return sound.samples.empty() ? 0 : std::sqrt(sum / double(sound.samples.size()));
}

int peak(const FliteVoice::Sound &sound)
{
    int loudest = 0;
    for (const std::int16_t sample : sound.samples) loudest = std::max(loudest, std::abs(int(sample)));
    return loudest;
}

}  // namespace

class TestVoice : public QObject {
    Q_OBJECT

private slots:
    void wordsSoundLikeWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::newRow("one syllable") << QStringLiteral("cat") << 0.2 << 1.0;
        QTest::newRow("a longer word") << QStringLiteral("sparrow") << 0.4 << 1.5;
        QTest::newRow("two words") << QStringLiteral("teddy bear") << 0.5 << 2.0;
        QTest::newRow("long word") << QStringLiteral("refrigerator") << 0.6 << 2.5;
    }
    void wordsSoundLikeWords()
    {
        QFETCH(QString, text);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const FliteVoice::Sound sound = FliteVoice::speak(text.toStdString());
        QCOMPARE(sound.sampleRate, 16000);
        QVERIFY2(seconds(sound) >= shortest && seconds(sound) <= longest, qPrintable(QString::number(seconds(sound))));
        // Speech, not silence or a click: loud throughout, as a recording is.
        QVERIFY2(peak(sound) > 4000, qPrintable(QString::number(peak(sound))));
        QVERIFY2(rootMeanSquare(sound) > 500, qPrintable(QString::number(rootMeanSquare(sound))));
        // The word starts within the first 20 ms: the silence before it is cut.
        const auto start = std::find_if(sound.samples.begin(), sound.samples.end(),
                                        [&](std::int16_t s) { return std::abs(int(s)) >= peak(sound) / 50; });
        QVERIFY(start - sound.samples.begin() <= sound.sampleRate / 50);
    }

    void theSameWordGivesTheSameSamples()
    {
        const FliteVoice::Sound first = FliteVoice::speak("hedgehog");
        FliteVoice::speak("butterfly");
        const FliteVoice::Sound again = FliteVoice::speak("hedgehog");
        QVERIFY(!first.samples.empty());
        QVERIFY(first.samples == again.samples);
        QVERIFY(FliteVoice::speak("hedge").samples != first.samples);
    }

    void nothingToSayGivesNoSound()
    {
        QVERIFY(FliteVoice::speak("").samples.empty());
        // A text beyond the bound is said only up to it.
        std::string longText;
        while (longText.size() < 2 * FliteVoice::maxTextBytes) longText += "cat dog ";
        QVERIFY(FliteVoice::speak(longText).samples
                == FliteVoice::speak(longText.substr(0, FliteVoice::maxTextBytes)).samples);
    }
};

QTEST_GUILESS_MAIN(TestVoice)
#include "test_voice.moc"

#pragma once

#include <QByteArray>

// The playable part of a whole RIFF/WAVE file held in memory: its PCM format
// and where its samples lie. Chunks other than "fmt " and "data" are passed
// over. Truncated or malformed bytes give an invalid file; nothing is read
// outside the bytes given.
class WaveFile
{
public:
    explicit WaveFile(const QByteArray& bytes);

    bool isValid() const { return m_valid; }
    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    int bitsPerSample() const { return m_bitsPerSample; } // 8 (unsigned), 16 or 32 (signed)
    qsizetype dataOffset() const { return m_dataOffset; }
    qsizetype dataSize() const { return m_dataSize; }
    int formatChunkSize() const { return m_formatChunkSize; }

private:
    bool readFormat(const char* body, qint64 size);

    bool m_valid = false;
    int m_channels = 0;
    int m_sampleRate = 0;
    int m_bitsPerSample = 0;
    qsizetype m_dataOffset = 0;
    qsizetype m_dataSize = 0;
    int m_formatChunkSize = 0;
};

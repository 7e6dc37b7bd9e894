/*
 * Walks the chunks of a RIFF/WAVE byte array from the 12-byte header onward until both a "fmt "
 * chunk and a "data" chunk have been seen. readFormat checks and stores the PCM format, and the
 * constructor records where the samples lie and trims them to whole frames. Any failed check
 * returns early, leaving m_valid false.
 */
#include "WaveFile.h"

#include <QtEndian>

#include <climits>

namespace {

constexpr quint16 PcmFormatTag = 1;
constexpr qint64 HeaderSize = 12;
constexpr qint64 ChunkHeaderSize = 8;

quint16 word(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}

quint32 dword(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

bool playableBits(int bitsPerSample)
{
    return bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 32;
}

} // namespace

WaveFile::WaveFile(const QByteArray& bytes)
{
    const char* const start = bytes.constData();
    const qint64 end = bytes.size();
    if (end < HeaderSize || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return;

    bool haveFormat = false;
    bool haveData = false;
    qint64 at = HeaderSize;
    // Sizes are taken from the file only after checking that they fit in it.
    while (!(haveFormat && haveData) && end - at >= ChunkHeaderSize) {
        const QByteArray tag = bytes.mid(at, 4);
        const qint64 size = dword(start + at + 4);
        const qint64 body = at + ChunkHeaderSize;
        if (size > end - body)
            return;
        if (tag == "fmt ") {
            if (!readFormat(start + body, size))
                return;
            haveFormat = true;
        } else if (tag == "data") {
            m_dataOffset = body;
            m_dataSize = size;
            haveData = true;
        }
        // A chunk body of odd size is followed by a pad byte: a 3-byte chunk at 12 has its body at
        // 20 and the next header at 24. A next header past the end ends the loop.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return;

    // A partial frame at the end cannot be played.
    m_dataSize -= m_dataSize % (m_channels * m_bitsPerSample / 8);
    m_valid = true;
}

bool WaveFile::readFormat(const char* body, qint64 size)
{
    if (size < 16)
        return false;
    const int formatTag = word(body);
    const int channels = word(body + 2);
    const int sampleRate = int(qMin<quint32>(dword(body + 4), INT_MAX));
    const int blockAlign = word(body + 12);
    const int bitsPerSample = word(body + 14);
    // The block size must match one frame, so 2 channels of 16 bits need 4.
    if (formatTag != PcmFormatTag || channels < 1 || sampleRate < 1 || !playableBits(bitsPerSample)
        || blockAlign != channels * bitsPerSample / 8)
        return false;

    m_channels = channels;
    m_sampleRate = sampleRate;
    m_bitsPerSample = bitsPerSample;
    m_formatChunkSize = int(size);
    return true;
}

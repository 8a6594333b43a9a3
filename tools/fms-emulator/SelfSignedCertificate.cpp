/*
 * Makes a key and a self-signed certificate by running the `openssl` command twice in a temporary
 * folder: `req` creates an elliptic-curve key and a signing request, then `ca` signs that request
 * with the same key. The configuration, database and serial files that `ca` reads are written
 * first. The results are loaded into memory before the folder disappears, and a failed step ends
 * the run with an empty result. The program has to be installed where a plain `openssl` finds it.
 */
#include "SelfSignedCertificate.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace quorvane {

namespace {

// Blocks the calling thread, for up to 10 seconds to start and 60 more to finish. Merging the
// channels puts what openssl writes to stderr into the error text.
bool runOpenssl(const QStringList& arguments, const QString& directory, QString* error) {
    QProcess process;
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForStarted(10'000)) {
        if (error) *error = QStringLiteral("cannot run openssl: ") + process.errorString();
        return false;
    }
    // With its input closed, openssl reads end of file at a prompt instead of waiting for an
    // answer.
    process.closeWriteChannel();
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("openssl failed: ") + QString::fromUtf8(process.readAll()).trimmed();
        return false;
    }
    return true;
}

// Converts to UTC first, because the trailing Z declares it: 12:30 at UTC+1 is written with the
// hours and minutes 1130.
QString asn1Time(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")) + u'Z';
}

} // namespace

std::optional<GeneratedCertificate> generateSelfSignedCertificate(const CertificateRequest& request,
                                                                  QString* error) {
    // Removes the folder on every return, and the unencrypted private key file with it.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        if (error) *error = QStringLiteral("no temporary folder");
        return std::nullopt;
    }
    // "openssl ca -selfsign" takes explicit validity dates (also in the past,
    // for expired certificates), which "openssl req -x509" cannot.
    QFile config(dir.filePath(QStringLiteral("ca.cnf")));
    if (!config.open(QIODevice::WriteOnly)) return std::nullopt;
    // The relative file names work because openssl runs inside the folder. The policy asks only
    // for a common name, and `copy_extensions = none` means that the extensions come from this
    // text alone.
    QByteArray text = "[ca]\ndefault_ca = local\n"
                      "[local]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\n"
                      "default_md = sha256\npolicy = anything\ncopy_extensions = none\nunique_subject = no\n"
                      "[anything]\ncommonName = supplied\n"
                      "[extensions]\nbasicConstraints = critical,CA:FALSE\n"
                      "keyUsage = critical,digitalSignature,keyEncipherment\nextendedKeyUsage = serverAuth\n";
    // The line lands in `[extensions]` because that section is last in the text. Entries are
    // written unchanged, so they need openssl's type prefix: "DNS:localhost" and "DNS:a.test"
    // become "DNS:localhost,DNS:a.test".
    if (!request.subjectAltNames.isEmpty())
        text += "subjectAltName = " + request.subjectAltNames.join(u',').toUtf8() + '\n';
    config.write(text);
    config.close();
    // The database starts out empty, but `openssl ca` needs the file to exist.
    QFile index(dir.filePath(QStringLiteral("index.txt")));
    QFile serial(dir.filePath(QStringLiteral("serial")));
    if (!index.open(QIODevice::WriteOnly) || !serial.open(QIODevice::WriteOnly)) return std::nullopt;
    // The serial is the current time in milliseconds as hexadecimal, so certificates made at
    // different moments differ. Padding to 16 keeps the number of digits even, as openssl
    // requires: 255 would give 14 zeros and "ff".
    serial.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 16).rightJustified(16, '0') + '\n');
    index.close();
    serial.close();

    // In -subj a backslash escapes the next character; "/" and "+" would
    // otherwise start another name.
    QString commonName = request.commonName;
    // The backslash goes first, otherwise the ones added for "/" and "+" would be doubled: "a/b"
    // has to end as "a\/b".
    commonName.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('/'), QStringLiteral("\\/"))
        .replace(QLatin1Char('+'), QStringLiteral("\\+"));
    const QString subject = QStringLiteral("/CN=") + commonName;
    // `-nodes` leaves the key without a passphrase, so neither the signing step nor the loading
    // below needs one.
    if (!runOpenssl({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"),
                     QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                     QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                     QStringLiteral("-keyout"), QStringLiteral("key.pem"), QStringLiteral("-out"),
                     QStringLiteral("request.csr"), QStringLiteral("-utf8"), QStringLiteral("-subj"),
                     subject},
                    dir.path(), error))
        return std::nullopt;
    // `-batch` skips the confirmation questions, and `-notext` keeps the readable dump out of the
    // certificate file.
    if (!runOpenssl({QStringLiteral("ca"), QStringLiteral("-batch"), QStringLiteral("-config"),
                     QStringLiteral("ca.cnf"), QStringLiteral("-selfsign"), QStringLiteral("-keyfile"),
                     QStringLiteral("key.pem"), QStringLiteral("-in"), QStringLiteral("request.csr"),
                     QStringLiteral("-out"), QStringLiteral("certificate.pem"), QStringLiteral("-startdate"),
                     asn1Time(request.notBefore), QStringLiteral("-enddate"), asn1Time(request.notAfter),
                     QStringLiteral("-extensions"), QStringLiteral("extensions"), QStringLiteral("-notext")},
                    dir.path(), error))
        return std::nullopt;

    QFile certificateFile(dir.filePath(QStringLiteral("certificate.pem")));
    QFile keyFile(dir.filePath(QStringLiteral("key.pem")));
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("openssl wrote no certificate");
        return std::nullopt;
    }
    // `QSsl::Ec` has to match the key type requested from `req` above; change both together.
    GeneratedCertificate out{QSslCertificate(certificateFile.readAll(), QSsl::Pem),
                             QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem)};
    // Both constructors report unreadable data only by giving a null object, hence this check.
    if (out.certificate.isNull() || out.key.isNull()) {
        if (error) *error = QStringLiteral("the generated certificate does not load");
        return std::nullopt;
    }
    return out;
}

} // namespace quorvane

/*
 * Exercises the updater's functions end to end: comparing versions, reading a version out of a
 * program file, downloading a replacement over https and starting it. A local server supplies the
 * downloads; a test fills its table of bodies, passes one of its addresses to the code and then
 * compares the file on disk, the log and the messages shown. The server lives for the whole run,
 * while each test and each data row gets its own program folder. The hook that ends the program is
 * replaced by a counter until the last test is over. Starts are checked with a shell script that
 * stands in for the updater and records its argument.
 */
#include "Pruebas.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

#include "ui/frmCerrarModulo.h"
#include "ui/FuncionesVarias_Actualizador.h"
#include "platform/ArchivosPrograma.h"
#include "ui/Programa.h"

namespace ActualizadorPrueba {

// A small https server on 127.0.0.1 with a self-signed certificate made for
// the test: "/lento" sends a few bytes and then stalls, any unknown path is
// a 404, every other path answers its body.
class ServidorHttpsPrueba : public QObject {
public:
    explicit ServidorHttpsPrueba(const QString& carpeta)
    {
        // The constructor leaves the server listening and the client configured, so a test needs
        // nothing more than Url and Cuerpos. It has no return value to report trouble with; Listo
        // tells whether it worked.
        const QString clave = carpeta + "/clave.pem", certificado = carpeta + "/cert.pem";
        // Waits until openssl has ended, so both files are complete when they are read below. If
        // openssl is not installed or fails, the certificate read from the file is null.
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt",
                                      "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1",
                                      "-subj", "/CN=localhost", "-addext",
                                      "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", clave,
                                      "-out", certificado});
        QFile fc(certificado), fk(clave);
        fc.open(QIODevice::ReadOnly);
        fk.open(QIODevice::ReadOnly);
        m_certificado = QSslCertificate(fc.readAll());
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(m_certificado);
        conf.setPrivateKey(QSslKey(fk.readAll(), QSsl::Ec));
        m_servidor.setSslConfiguration(conf);
        // This signal comes when a connection is queued, which for a QSslServer is after the TLS
        // handshake, so the sockets taken here already carry decrypted data. The loop empties the
        // queue, since several connections may be waiting.
        connect(&m_servidor, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (auto* s = m_servidor.nextPendingConnection()) {
                connect(s, &QIODevice::readyRead, this, [this, s] { Responder(s); });
                // The request may have arrived before readyRead was connected, and no signal is
                // repeated for bytes already there. Without this call such a client would wait for
                // an answer that never starts.
                if (s->bytesAvailable() > 0)
                    Responder(s);
            }
        });
        // With no port given the system picks a free one, so parallel runs do not collide. Url
        // reads the number back, which makes it meaningful after this call.
        m_servidor.listen(QHostAddress::LocalHost);
        // The client trusts this certificate only.
        QSslConfiguration cliente = QSslConfiguration::defaultConfiguration();
        // This replaces the list of authorities rather than adding to it. The default
        // configuration is shared by the whole process, so the code under test picks it up without
        // being handed anything.
        cliente.setCaCertificates({m_certificado});
        QSslConfiguration::setDefaultConfiguration(cliente);
    }
    // Covers both ways the constructor can fail: no usable certificate, or no port to listen on.
    bool Listo() const { return !m_certificado.isNull() && m_servidor.isListening(); }
    // Uses the name localhost because the certificate is issued for it. With "http" as the scheme
    // the address still points at the same TLS port, which is enough for the test that expects
    // such an address to be refused.
    QString Url(const QString& camino, const QString& esquema = "https") const
    {
        return QString("%1://localhost:%2%3").arg(esquema).arg(m_servidor.serverPort()).arg(camino);
    }
    // Path to body, for example "/nuevo" to the bytes of a program. A test fills it before asking;
    // a path without an entry gets the 404, and "/lento" is answered before the table is looked
    // at.
    QHash<QString, QByteArray> Cuerpos;
    // Counts every request whose headers arrived whole, including those answered with 404. It is
    // never set back to zero, so a test compares it with a value taken beforehand.
    int Pedidos = 0;

private:
    // Runs once for each piece of data that arrives on a socket. The pieces are gathered per
    // socket until the request is complete, because one request may be split over several reads.
    void Responder(QTcpSocket* s)
    {
        m_recibido[s] += s->readAll();
        const QByteArray pedido = m_recibido[s];
        // An empty line ends the headers. Until it has come, the method returns and the next
        // readyRead continues with what is stored.
        if (!pedido.contains("\r\n\r\n"))
            return;
        ++Pedidos;
        // The second word of the request is its path: "GET /nuevo HTTP/1.1" gives "/nuevo". A
        // request without a second word gives an empty path instead of reading past the list.
        const QString camino = QString::fromLatin1(pedido.split(' ').value(1));
        if (camino == "/lento") {
            // Announces 100000 bytes, sends two and leaves the connection open. The client
            // therefore sees neither the end of the body nor a closed connection, and its own time
            // limit has to end the wait.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nMZ");
            return;
        }
        if (!Cuerpos.contains(camino)) {
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        const QByteArray cuerpo = Cuerpos.value(camino);
        s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(cuerpo.size())
                 + "\r\nConnection: close\r\n\r\n" + cuerpo);
        // Closing starts here but completes after the bytes already written have gone out, so the
        // body is not cut short.
        s->disconnectFromHost();
    }
    QSslServer m_servidor;
    QSslCertificate m_certificado;
    QHash<QTcpSocket*, QByteArray> m_recibido;
};

// A program file as Windows tools write it: "MZ", then a version block.
QByteArray ProgramaConVersion(quint16 a, quint16 b, quint16 c, quint16 d, const QByteArray& relleno = "x")
{
    // With a filler of one byte the block starts at offset 302 (2 + 300), which is not a multiple
    // of four, so a reader that looks at aligned positions alone would miss it. The filler also
    // makes two files differ by more than their version.
    QByteArray bytes("MZ");
    bytes += relleno.repeated(300);
    // Appends a 32-bit value with its lowest byte first: 0x00010002 becomes 02 00 01 00.
    auto palabra = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes += char((v >> (8 * i)) & 0xFF);
    };
    palabra(0xFEEF04BD);
    palabra(0x00010000);
    // Two version fields share a word, the first in the upper half: 1 and 2 give 0x00010002. The
    // cast comes before the shift because a quint16 would be promoted to a signed int, where a
    // large field shifted by 16 overflows.
    palabra(quint32(a) << 16 | b);
    palabra(quint32(c) << 16 | d);
    bytes += QByteArray(64, '\0');
    return bytes;
}

QString Sha256(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }


// Log lines without their date and time.
QStringList LineasLog(const QString& carpeta)
{
    QStringList lineas;
    // The log is read as one byte per character, which is what lets the accented texts expected by
    // the tests match. The text after the last line break is empty and is dropped.
    for (const QString& l : QString::fromLatin1(Pruebas::LeerArchivo(carpeta + "/QuorvelUpdater.log")).split("\r\n", Qt::SkipEmptyParts))
        lineas << l.mid(l.indexOf("-->") + 4);
    return lineas;
}

} // namespace ActualizadorPrueba

using namespace ActualizadorPrueba;

// Tests of the updater functions, run in the order of their declaration. The server is shared, so
// its bodies and its request count carry over from one test to the next; the folder and the count
// of program ends do not.
class PruebaActualizador : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    // Declared after m_tmp, so it is destroyed first, while the folder with its key and
    // certificate still exists.
    std::unique_ptr<ServidorHttpsPrueba> m_servidor;
    QString m_carpeta;
    // How often the code asked for the program to end since the current test began.
    int m_fines = 0;
    std::function<void()> m_finOriginal;

private Q_SLOTS:
    void initTestCase()
    {
        m_servidor = std::make_unique<ServidorHttpsPrueba>(m_tmp.path());
        // A failure here makes Qt Test skip all the tests, instead of letting each one fail with a
        // misleading download error.
        QVERIFY(m_servidor->Listo());
        m_finOriginal = frmCerrarModulo::FinPrograma;
        // The code under test calls this hook after starting the updater. Counting the calls keeps
        // the test process running and lets a test tell a start from a refusal.
        frmCerrarModulo::FinPrograma = [this] { ++m_fines; };
        FuncionesVarias::EsperaActualizadorMs = 0;
    }
    void cleanupTestCase()
    {
        // The replacement holds a pointer to this object, so it must not stay installed once the
        // object is gone.
        frmCerrarModulo::FinPrograma = m_finOriginal;
        Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma());
    }
    void init()
    {
        m_fines = 0;
        // Runs before each data row too, so no row sees the log or the updater another one left
        // behind.
        m_carpeta = m_tmp.path() + "/prog" + QString::number(qrand32());
        QDir().mkpath(m_carpeta);
        Plataforma::FijarCarpetaPrograma(m_carpeta);
    }

    void versionesSeComparanCampoPorCampo_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("inferior");
        // Fields are compared as numbers. As text "3.16" would sort before "3.9", since "1" comes
        // before "9"; as numbers 16 is above 9.
        QTest::newRow("minor 16 vs 9") << "3.16.10.10" << "3.9.00.00" << false;
        QTest::newRow("minor 9 vs 16") << "3.9.00.00" << "3.16.10.10" << true;
        QTest::newRow("iguales") << "3.48.00.02" << "3.48.00.02" << false;
        // "05" equals 5 and "00" equals 0, so these two are the same version and neither is lower.
        QTest::newRow("ceros a la izquierda") << "3.05.00.17" << "3.5.0.17" << false;
        QTest::newRow("revision") << "3.48.00.02" << "3.48.00.10" << true;
        QTest::newRow("campo que falta") << "3.48" << "3.48.00.01" << true;
        // The first field that differs settles it: 4 is above 3, whatever follows.
        QTest::newRow("mayor manda") << "4.00.00.00" << "3.99.99.99" << false;
        QTest::newRow("vacia") << "" << "3.48.00.02" << true;
    }
    void versionesSeComparanCampoPorCampo()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, inferior);
        QCOMPARE(FuncionesVarias::VersionInferior(a, b), inferior);
    }

    void versionDelArchivo_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("version");
        QTest::newRow("programa con version") << ProgramaConVersion(1, 2, 3, 4) << "1.2.3.4";
        // 65535 is the largest value a field can hold. It shares its word with the 10, so the row
        // also shows that the two halves are taken apart correctly.
        QTest::newRow("numeros grandes") << ProgramaConVersion(10, 65535, 0, 7) << "10.65535.0.7";
        QTest::newRow("sin bloque de version") << QByteArray("MZ") + QByteArray(500, 'a') << "";
        // Cutting the first two bytes removes "MZ" but leaves the version block in place, so the
        // empty answer comes from the check on how the file begins.
        QTest::newRow("no es un programa de Windows") << ProgramaConVersion(1, 2, 3, 4).mid(2) << "";
    }
    void versionDelArchivo()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, version);
        const QString ruta = m_carpeta + "/x.exe";
        Pruebas::EscribirArchivo(ruta, contenido);
        QCOMPARE(FuncionesVarias::ObtenerVersionArchivo(ruta), version);
        // A file without a version is an ordinary answer, not an error to show to the user.
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void mismaVersionNoDescarga()
    {
        const QByteArray viejo = ProgramaConVersion(2, 0, 0, 1);
        Pruebas::EscribirArchivo(m_carpeta + "/QuorvelUpdater.exe", viejo);
        const int antes = m_servidor->Pedidos;
        // The digest belongs to other bytes on purpose. With equal versions the call succeeds
        // without using either the address or the digest.
        QVERIFY(FuncionesVarias::ActualizarActualizador("2.0.0.1", m_servidor->Url("/nuevo"), Sha256("x")));
        QCOMPARE(m_servidor->Pedidos, antes);
        QCOMPARE(LineasLog(m_carpeta),
                 QStringList({"La versión instalada del QuorvelUpdater es: 2.0.0.1",
                              "Todo listo. Se verificará la versión del sistema antes de iniciar."}));
        QCOMPARE(Pruebas::LeerArchivo(m_carpeta + "/QuorvelUpdater.exe"), viejo);
    }

    // An updater of another version is removed first; the new one is kept
    // only when it arrived whole and matches its digest.
    void descargaVerificadaReemplazaAlViejo_data()
    {
        QTest::addColumn<bool>("hayViejo");
        QTest::addColumn<QString>("camino");
        QTest::addColumn<QString>("esquema");
        QTest::addColumn<QString>("huella");  // "nuevo", "viejo" or "" (none announced)
        QTest::addColumn<bool>("queda");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("verificado") << true << "/nuevo" << "https" << "nuevo" << true << "Finalizado";
        QTest::newRow("sin viejo") << false << "/nuevo" << "https" << "nuevo" << true << "Finalizado";
        // The digest announced is that of the old file, so the new one fails the check. Neither
        // remains, because the old one was removed before the download. The transfer itself
        // succeeded, hence "Finalizado"; the rejection is a separate log line.
        QTest::newRow("digest distinto") << true << "/nuevo" << "https" << "viejo" << false << "Finalizado";
        QTest::newRow("sin huella") << true << "/nuevo" << "https" << "" << false << "Finalizado";
        // The server's 404 appears as this error text. The old updater is gone by then, so the
        // folder ends up without any.
        QTest::newRow("no encontrado") << true << "/falta" << "https" << "nuevo" << false
                                       << "203|Error InternetOpenUrl";
        QTest::newRow("solo https") << true << "/nuevo" << "http" << "nuevo" << false
                                    << "Error URL: solo se descargan direcciones https";
    }
    void descargaVerificadaReemplazaAlViejo()
    {
        QFETCH(bool, hayViejo);
        QFETCH(QString, camino);
        QFETCH(QString, esquema);
        QFETCH(QString, huella);
        QFETCH(bool, queda);
        QFETCH(QString, resultado);
        // Version and filler both differ between the two programs, so comparing bytes or digests
        // tells them apart.
        const QByteArray viejo = ProgramaConVersion(1, 0, 0, 0, "v");
        const QByteArray nuevo = ProgramaConVersion(2, 0, 0, 1, "n");
        m_servidor->Cuerpos["/nuevo"] = nuevo;
        const QString ruta = m_carpeta + "/QuorvelUpdater.exe";
        if (hayViejo)
            Pruebas::EscribirArchivo(ruta, viejo);
        const QString url = m_servidor->Url(camino, esquema);
        const QString digest = huella == "nuevo" ? Sha256(nuevo) : huella == "viejo" ? Sha256(viejo) : QString();

        // The answer is true in all the rows, including those that keep no updater. What really
        // happened has to be read from the file, the log and the messages.
        QVERIFY(FuncionesVarias::ActualizarActualizador("2.0.0.1", url, digest));

        // A row that keeps nothing expects no content here; the listing of the folder further down
        // shows that the file itself is gone.
        QCOMPARE(Pruebas::LeerArchivo(ruta), queda ? nuevo : QByteArray());
        QStringList esperadas;
        if (hayViejo)
            esperadas << "La versión instalada del QuorvelUpdater es: 1.0.0.0" << "Se desinstaló versión 1.0.0.0";
        else
            esperadas << "No existe el actualizador";
        esperadas << "La versión actual es: 2.0.0.1" << "Se actualizará la versión desde " + url << resultado;
        const QString sinHuella = "El actualizador descargado no se pudo verificar porque no se indicó su huella "
                                  "SHA-256, y se descartó";
        if (huella == "viejo")
            esperadas << "El actualizador descargado no superó la verificación y se descartó";
        if (huella.isEmpty())
            esperadas << sinHuella;
        // The whole log is compared, so an extra line or a changed order fails as well as a wrong
        // text.
        QCOMPARE(LineasLog(m_carpeta), esperadas);
        // A missing digest is shown to the user as well as logged. A digest that does not match
        // goes to the log alone.
        QCOMPARE(Pruebas::TextosMostrados(), huella.isEmpty() ? QStringList{sinHuella} : QStringList());
        // Nothing half-written is left beside the program.
        QStringList esperados{"QuorvelUpdater.log"};
        if (queda)
            esperados.prepend("QuorvelUpdater.exe");
        // The listing comes sorted by name, which is why the .exe is put in front of the .log.
        QCOMPARE(QDir(m_carpeta).entryList(QDir::Files), esperados);
        // Outside Windows a file needs the execute permission to be started, and a freshly written
        // download does not have it by itself.
        if (queda)
            QVERIFY(QFile::permissions(ruta) & QFile::ExeOwner);
    }

    // A download that stalls ends at its limit, whatever the machine's speed:
    // the answer is a failure and the old file is untouched.
    void descargaQueSeDetieneVenceElPlazo()
    {
        const QString ruta = m_carpeta + "/QuorvelUpdater.exe";
        Pruebas::EscribirArchivo(ruta, "viejo");
        URLDownloadToFile descarga;
        descarga.URL = m_servidor->Url("/lento");
        // This is the digest of exactly the two bytes that arrive. A check that looked at the
        // partial content alone would accept it, so the test shows that an incomplete download is
        // not counted as verified.
        descarga.Digest = Sha256("MZ");
        descarga.LimiteMs = 1000;
        QElapsedTimer reloj;
        reloj.start();
        descarga.DownloadFile2("QuorvelUpdater.exe", m_carpeta);
        // The lower bound sits a little under the 1000 ms limit because timers may fire slightly
        // early. The upper one merely has to separate a timeout from a hang on a slow machine.
        QVERIFY(reloj.elapsed() >= 900);
        QVERIFY(reloj.elapsed() < 60000);
        QVERIFY(!descarga.Verificado());
        // The stall may be noticed while opening the address or while reading from it, so either
        // name is accepted, with any number in front.
        QVERIFY2(QRegularExpression("^\\d+\\|Error Internet(ReadFile|OpenUrl)$").match(descarga.Mensaje()).hasMatch(),
                 qPrintable(descarga.Mensaje()));
        QCOMPARE(Pruebas::LeerArchivo(ruta), QByteArray("viejo"));
    }

    void ejecutarIniciaSoloUnActualizadorVerificado_data()
    {
        QTest::addColumn<bool>("verificado");
        QTest::addColumn<bool>("conHuella");
        QTest::newRow("verificado") << true << true;
        QTest::newRow("alterado") << false << true;
        // The one installed with the program, with no digest to check it against.
        QTest::newRow("instalado sin huella") << true << false;
    }
    // Covers the three cases of the digest: matching, wrong and not given. Without one the
    // installed updater is started unchecked, whereas a download without one is discarded.
    void ejecutarIniciaSoloUnActualizadorVerificado()
    {
        QFETCH(bool, verificado);
        QFETCH(bool, conHuella);
        const QString ruta = m_carpeta + "/QuorvelUpdater.exe";
        // One line per start, so a start the test did not expect shows beside the one it did.
        const QByteArray guion = "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/argumentos\"\n";
        Pruebas::EscribirArchivo(ruta, guion);
        // The script is started directly, so it needs the execute permission that writing the file
        // does not give.
        QFile::setPermissions(ruta, QFile::permissions(ruta) | QFile::ExeOwner);

        FuncionesVarias::EjecutarActualizador("Vardel32.exe", "https://act.example/trafico",
                                              !conHuella ? QString() : verificado ? Sha256(guion) : Sha256("otro"));

        const QString argumentos = m_carpeta + "/argumentos";
        if (verificado) {
            // The request to end the program is made before EjecutarActualizador returns, so it
            // can be checked without waiting.
            QCOMPARE(m_fines, 1);
            // The script runs as a separate process and writes its line some time later, so the
            // file is polled for up to 60 seconds. Its single argument is the full path of the
            // program, a "|" and the address.
            QTRY_COMPARE_WITH_TIMEOUT(Pruebas::LeerArchivo(argumentos),
                                      (m_carpeta + "/Vardel32.exe|https://act.example/trafico\n").toUtf8(), 60000);
            QVERIFY(Pruebas::TextosMostrados().isEmpty());
        } else {
            // After a refusal the program goes on running; ending it would leave the user with
            // neither the program nor the updater.
            QCOMPARE(m_fines, 0);
            QCOMPARE(Pruebas::TextosMostrados(),
                     QStringList({"El actualizador no superó la verificación y no se inicia\r\n" + ruta + " \r\n"}));
            // The same file with its own digest is started: its line is then the only one.
            FuncionesVarias::EjecutarActualizador("Vardel32.exe", "https://act.example/otra", Sha256(guion));
            QCOMPARE(m_fines, 1);
            // Had the refused call started the script after all, the file would also hold a line
            // ending in "trafico" and the comparison would fail.
            QTRY_COMPARE_WITH_TIMEOUT(Pruebas::LeerArchivo(argumentos),
                                      (m_carpeta + "/Vardel32.exe|https://act.example/otra\n").toUtf8(), 60000);
        }
    }

    // A missing file is reported even when no digest was given, and the program is not ended.
    void ejecutarSinActualizadorAvisaYVuelve()
    {
        FuncionesVarias::EjecutarActualizador("Vardel32.exe", "https://act.example/trafico", QString());
        QCOMPARE(m_fines, 0);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"No existe el actualizador\r\n" + m_carpeta + "/QuorvelUpdater.exe \r\n"}));
    }

private:
    // A plain counter, not a random number: it returns 1, 2, 3 and so on, giving folder names that
    // do not repeat within the run. The temporary folder above them keeps separate runs apart.
    static quint32 qrand32()
    {
        static quint32 n = 0;
        return ++n;
    }
};
ZOLM_PRUEBA(PruebaActualizador)
#include "tst_Actualizador.moc"

/*
 * Runs the INI reading and writing functions, and the lookup of files in the program's folder, on
 * real files in temporary folders, comparing the values returned and the exact bytes left on disk.
 * The first class starts each test from a fresh folder holding the same base INI, so a test may
 * rewrite or delete that file freely. Its expected values depend on that base text down to blanks,
 * quotes, line ends and repeated sections. The second class checks names, and points the program's
 * folder elsewhere for one test; that setting is shared with the other tests, so it is put back at
 * the end.
 */
#include "Pruebas.h"

#include "platform/ArchivoTexto.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Cp1252.h"
#include "platform/PerfilIni.h"
#include "platform/SistemaOperativo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Plataforma;

namespace {
// The file's identity on disk, which tells a file replaced by another from one rewritten in place.
quint64 Inodo(const QString& ruta) { return HuellaDeArchivo(ruta).nodo; }
} // namespace

class PruebaPerfilIni : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_carpeta;
    QString m_ini;
    QString Ruta(const QString& nombre) const { return m_carpeta->filePath(nombre); }
    // Plain files only: a subfolder such as carpeta.ini does not count.
    QStringList Archivos() const { return QDir(m_carpeta->path()).entryList(QDir::Files); }
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row. Assigning the
    // new folder destroys the previous one, which deletes its files.
    void init()
    {
        m_carpeta = std::make_unique<QTemporaryDir>();
        m_ini = Ruta("Prueba.ini");
        // Mixed on purpose: CRLF and bare LF ends, a section that appears twice, keys in different
        // case, and the single bytes F1 and 80, which are ñ and € in Windows-1252.
        Pruebas::EscribirArchivo(m_ini, "; comentario\r\n"
                        "[FuenteODBC]\r\n"
                        "Nombre = gestion_dsn \r\n"
                        "Base=\r\n"
                        "\r\n"
                        "[servidor]\n"                       // LF only
                        "NOMBRE=SRV01\n"
                        "Comillas=\"  con blancos  \"\r\n"
                        "Simple='x'\r\n"
                        "Coma=a,b;'c'\r\n"
                        "[Buffer]\r\n"
                        "cantidad=1234\r\n"
                        "[Copyright]\r\n"
                        "Texto=Se\xf1or \x80 1\r\n"
                        "[FuenteODBC]\r\n"
                        "Nombre=segunda\r\n");
    }

    void leer_data()
    {
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("porDefecto");
        QTest::addColumn<int>("tamano");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("blancos alrededor") << "FuenteODBC" << "Nombre" << "" << 100 << "gestion_dsn";
        QTest::newRow("sin distinguir mayusculas") << "SERVIDOR" << "nombre" << "" << 100 << "SRV01";
        // A key that is present but empty gives the empty text; the default is only for a missing
        // key or section.
        QTest::newRow("valor vacio no es el defecto") << "FuenteODBC" << "Base" << "Gestion" << 100 << "";
        QTest::newRow("comillas dobles quitadas") << "Servidor" << "Comillas" << "" << 100 << "  con blancos  ";
        QTest::newRow("comillas simples quitadas") << "Servidor" << "Simple" << "" << 100 << "x";
        // Quotes are removed only as a pair around the whole value, and a semicolon inside a value
        // starts no comment.
        QTest::newRow("coma y comillas dentro") << "Servidor" << "Coma" << "" << 100 << "a,b;'c'";
        // The size counts one place for a terminator, as in a C buffer: with 4, "1234" comes back
        // as "123".
        QTest::newRow("corte al buffer menos uno") << "Buffer" << "cantidad" << "20" << 4 << "123";
        QTest::newRow("clave ausente da el defecto") << "Buffer" << "otra" << "20" << 4 << "20";
        // A default loses its trailing blanks but keeps the leading one: " X  " gives " X".
        QTest::newRow("defecto sin blancos finales") << "Agencia" << "Agencia" << " X  " << 100 << " X";
        QTest::newRow("defecto tambien se corta") << "Agencia" << "Agencia" << "ABCDEF" << 3 << "AB";
        QTest::newRow("seccion ausente") << "Nada" << "Nombre" << "d" << 100 << "d";
        // The second [FuenteODBC] says "segunda", so this fails if a later section overrides or
        // merges into the first.
        QTest::newRow("primera seccion repetida gana") << "fuenteodbc" << "NOMBRE" << "" << 100 << "gestion_dsn";
        QTest::newRow("windows-1252") << "Copyright" << "Texto" << "" << 100 << QString("Señor € 1");
        // Nombre exists in other sections, so a search running past the end of [Buffer] would find
        // one of them.
        QTest::newRow("la clave no sale de su seccion") << "Buffer" << "Nombre" << "-" << 100 << "-";
    }
    void leer()
    {
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QFETCH(QString, porDefecto);
        QFETCH(int, tamano);
        QFETCH(QString, esperado);
        QCOMPARE(LeerPerfil(seccion, clave, porDefecto, tamano, m_ini), esperado);
    }

    void archivoAusenteDaElDefecto()
    {
        QCOMPARE(LeerPerfil("A", "B", "def", 100, Ruta("no-existe.ini")), QString("def"));
    }

    // A UTF-8 file (byte-order mark first) is read as UTF-8, its first section
    // included; writing it back gives the program's Windows-1252.
    void marcaDeOrdenUtf8()
    {
        const QString ini = Ruta("utf8.ini");
        Pruebas::EscribirArchivo(ini, "\xEF\xBB\xBF[FuenteODBC]\r\nNombre=ZOLM\r\nTexto=Se\xC3\xB1or\r\n");
        QCOMPARE(LeerPerfil("FuenteODBC", "Nombre", "", 100, ini), QString("ZOLM"));
        QCOMPARE(LeerPerfil("FuenteODBC", "Texto", "", 100, ini), QString("Señor"));
        QVERIFY(EscribirPerfil("FuenteODBC", "Base", "Gestion", ini));
        // The mark's three bytes are gone and ñ went from C3 B1 to the single byte F1.
        QCOMPARE(Pruebas::LeerArchivo(ini), QByteArray("[FuenteODBC]\r\nNombre=ZOLM\r\nTexto=Se\xF1or\r\nBase=Gestion\r\n"));
    }

    // A change by another program is seen by the next read.
    void cambioDeOtroProgramaSeVe()
    {
        QCOMPARE(LeerPerfil("Buffer", "cantidad", "", 100, m_ini), QString("1234"));
        Pruebas::EscribirArchivo(m_ini, "[Buffer]\r\ncantidad=55\r\n");
        QCOMPARE(LeerPerfil("Buffer", "cantidad", "", 100, m_ini), QString("55"));
        // A file deleted after being read must give the default, not the value read earlier.
        QFile::remove(m_ini);
        QCOMPARE(LeerPerfil("Buffer", "cantidad", "d", 100, m_ini), QString("d"));
    }

    // Reading every key of a large file does not read the whole file again per key.
    void muchasClavesSeLeenSinReleerElArchivo()
    {
        const QString ini = Ruta("grande.ini");
        QByteArray texto = "[Grande]\r\n";
        constexpr int kClaves = 4000;
        for (int i = 0; i < kClaves; ++i)
            texto += "Clave" + QByteArray::number(i) + "=valor " + QByteArray::number(i) + "\r\n";
        Pruebas::EscribirArchivo(ini, texto);
        // The counter is compared by difference, since earlier tests have already made it grow.
        const qint64 antes = LecturasDePerfil();
        // Asked as "clave0" though written "Clave0", so the single read must also serve lookups
        // that ignore case.
        for (int i = 0; i < kClaves; ++i)
            QCOMPARE(LeerPerfil("Grande", "clave" + QString::number(i), "", 100, ini), "valor " + QString::number(i));
        QCOMPARE(LecturasDePerfil() - antes, qint64(1));
    }

    // An installation file is small: one past 1 MB is neither read nor
    // rewritten, and the user is told once which file it is; one of 1 MB
    // is read.
    void unArchivoDeMasDeUnMegaNoSeLee_data()
    {
        QTest::addColumn<int>("tamano");
        QTest::addColumn<bool>("leido");
        QTest::newRow("1 MB") << 1024 * 1024 << true;
        QTest::newRow("1 MB y un byte") << 1024 * 1024 + 1 << false;
    }
    void unArchivoDeMasDeUnMegaNoSeLee()
    {
        QFETCH(int, tamano);
        QFETCH(bool, leido);
        const QString ini = Ruta("Vardel32.ini");
        QByteArray texto = "[FuenteODBC]\r\nNombre=ZOLM\r\n";
        for (int i = 0; texto.size() < tamano; ++i)
            texto += "[S" + QByteArray::number(i) + "]\r\n";
        // The filler passes the wanted size, so it is cut two bytes short and closed with CRLF:
        // 1048576 is cut to 1048574, plus 2. The file has the exact size and ends in a whole line
        // end.
        texto.truncate(tamano - 2);
        texto += "\r\n";
        QCOMPARE(texto.size(), tamano);
        Pruebas::EscribirArchivo(ini, texto);
        QCOMPARE(LeerPerfil("FuenteODBC", "Nombre", "def", 100, ini), leido ? QString("ZOLM") : QString("def"));
        // Read again so that a refused file is refused three times, counting the write below,
        // while the message must appear once.
        QCOMPARE(LeerPerfil("FuenteODBC", "Nombre", "def", 100, ini), leido ? QString("ZOLM") : QString("def"));
        QCOMPARE(EscribirPerfil("FuenteODBC", "Base", "Gestion", ini), leido);
        if (leido) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList());
            return;
        }
        // The refused write left each byte as it was.
        QCOMPARE(Pruebas::LeerArchivo(ini), texto);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"El archivo de configuración " + QDir::toNativeSeparators(ini)
                             + " mide más de 1 MB: no se lee ni se escribe. Revise el archivo."});
    }

    void escribirReemplazaAgregaYCrea()
    {
        const QByteArray antes = Pruebas::LeerArchivo(m_ini);
        QVERIFY(EscribirPerfil("SERVIDOR", "nombre", "SRV02", m_ini));
        // Goes into the first [FuenteODBC], after its last key and before the blank line that ends
        // it.
        QVERIFY(EscribirPerfil("FuenteODBC", "Clave nueva", "v1", m_ini));
        QVERIFY(EscribirPerfil("Reportes", "Genericos", "SI", m_ini));
        const QString despues = DeCp1252(Pruebas::LeerArchivo(m_ini));
        QString esperado = DeCp1252(antes);
        // Writing turns every line end into CRLF. The first replacement makes bare LF into CRLF
        // but existing CRLF into CR CR LF; the second brings those back.
        esperado.replace("\n", "\r\n").replace("\r\r\n", "\r\n");
        // The replaced key takes the caller's spelling, while the header stays [servidor].
        esperado.replace("NOMBRE=SRV01", "nombre=SRV02");
        esperado.replace("Base=\r\n\r\n", "Base=\r\nClave nueva=v1\r\n\r\n");
        // A new section goes at the end, set apart by a blank line; in a new file, below, no blank
        // line comes first.
        esperado += "\r\n[Reportes]\r\nGenericos=SI\r\n";
        QCOMPARE(despues, esperado);
        QCOMPARE(LeerPerfil("servidor", "NOMBRE", "", 100, m_ini), QString("SRV02"));

        const QString nuevo = Ruta("nuevo.ini");
        QVERIFY(EscribirPerfil("Copyright", "Actualizado", "2024-05-01", nuevo));
        QCOMPARE(Pruebas::LeerArchivo(nuevo), QByteArray("[Copyright]\r\nActualizado=2024-05-01\r\n"));
    }

    void saltosDeLineaNoAgreganLineasNiSecciones()
    {
        QVERIFY(EscribirPerfil("Copyright", "Actualizado", "x\r\n[FuenteODBC]\r\nNombre=OTRA", m_ini));
        // The line breaks are dropped and the rest is kept, so the value stays on one line.
        QCOMPARE(LeerPerfil("Copyright", "Actualizado", "", 100, m_ini), QString("x[FuenteODBC]Nombre=OTRA"));
        QCOMPARE(LeerPerfil("FuenteODBC", "Nombre", "", 100, m_ini), QString("gestion_dsn"));
    }

    void reescrituraPorArchivoNuevoRenombrado()
    {
        const ino_t antes = Inodo(m_ini);
        QVERIFY(EscribirPerfil("Buffer", "cantidad", "30", m_ini));
        // The old file still holds its number while the new one is written, so a different number
        // shows that a new file took its place.
        QVERIFY(Inodo(m_ini) != antes);
        QCOMPARE(Archivos(), QStringList{"Prueba.ini"});
        // A target that cannot be replaced fails and leaves nothing behind.
        QVERIFY(QDir(m_carpeta->path()).mkdir("carpeta.ini"));
        // A folder already has that name, so the new file cannot take its place.
        QVERIFY(!GuardarTexto(Ruta("carpeta.ini"), "x"));
        QCOMPARE(Archivos(), QStringList{"Prueba.ini"});
    }
};
ZOLM_PRUEBA(PruebaPerfilIni)

class PruebaArchivosPrograma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nombresSimples_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("simple");
        QTest::newRow("nombre") << "Reportes.Zolm" << true;
        QTest::newRow("con blancos") << "Mi grilla.txt" << true;
        QTest::newRow("vacio") << "" << false;
        QTest::newRow("punto") << "." << false;
        QTest::newRow("dos puntos") << ".." << false;
        QTest::newRow("barra") << "../x.ini" << false;
        // The backslash is refused on every platform, also where it is an ordinary character in
        // names.
        QTest::newRow("barra invertida") << "..\\x.ini" << false;
        QTest::newRow("absoluto") << "/etc/passwd" << false;
        QTest::newRow("unidad") << "C:x.ini" << false;
    }
    void nombresSimples()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, simple);
        QCOMPARE(EsNombreSimple(nombre), simple);
        // Both functions must agree: a name that is not simple gives an empty path.
        QCOMPARE(ArchivoEnCarpeta("/tmp", nombre).isEmpty(), !simple);
    }

    void buscaSinDistinguirMayusculas()
    {
        QTemporaryDir dir;
        FijarCarpetaPrograma(dir.path());
        // With no such file yet, the path keeps the name as asked; once one exists, the spelling
        // on disk wins, whatever case is asked.
        QCOMPARE(ArchivoDelPrograma("Vardel32.INI"), dir.filePath("Vardel32.INI"));
        Pruebas::EscribirArchivo(dir.filePath("vardel32.ini"), "[A]\r\n");
        QCOMPARE(ArchivoDelPrograma("Vardel32.INI"), dir.filePath("vardel32.ini"));
        QCOMPARE(ArchivoDelPrograma("VARDEL32.ini"), dir.filePath("vardel32.ini"));
        // The temporary folder is deleted when this test ends, so the shared setting must not keep
        // pointing at it.
        FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma());
    }
};
ZOLM_PRUEBA(PruebaArchivosPrograma)
#include "tst_PerfilIni.moc"

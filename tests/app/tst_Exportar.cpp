// Text exports of query results: exact bytes of the files, the auxiliary
// file's rules, progress, and the small text operations.

#include <QProgressBar>
#include <QTemporaryDir>

#include "AplicacionGuionada.h"
#include "platform/Cp1252.h"
#include "platform/vaSpread.h"

using Pruebas::ConjuntoGuion;
using Pruebas::RespuestaGuion;

namespace {

// The two-set answer of an export procedure: the count, then one line per row.
RespuestaGuion RespuestaExportar(const QVariant& cantidad, const QStringList& lineas)
{
    // The exports read the count from the first set and the lines from the second, so the order in
    // which they are appended matters. The count is a VARCHAR, which lets a test pass text such as
    // "1.5 líneas".
    RespuestaGuion r;
    r.conjuntos << Pruebas::UnValor(Col("Cantidad", Db::SqlTipo::VARCHAR, 10), cantidad);
    ConjuntoGuion datos;
    datos.columnas = {Col("Campo", Db::SqlTipo::VARCHAR, 200)};
    for (const QString& l : lineas)
        datos.filas << QVariantList{l};
    r.conjuntos << datos;
    return r;
}

// Every line ends in CR LF, the last one too, and characters are single Windows-1252 bytes. An
// empty list gives no bytes, which stands for a file that exists but is empty.
QByteArray LineasExportadas(const QStringList& lineas)
{
    QByteArray b;
    for (const QString& l : lineas)
        b += Plataforma::ACp1252(l) + "\r\n";
    return b;
}

// The file's bytes; "-" when there is no file.
QByteArray ContenidoExportado(const QString& ruta)
{
    // The "-" keeps a missing file apart from an empty one; several rows differ only in that.
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("-");
}

const QString kLlamadaExportar = QStringLiteral("{Call Exportar_Lista ('BUS')}");
// The run of 20 X fills positions 111 to 130, after 110 other characters. Export 4 sends such a
// line to the auxiliary file.
const QString kMarcado = QString(110, u'a') + QString(20, u'X') + QStringLiteral("fin");
// Export 4 writes this line of dashes to the main file but does not count it as valid.
const QString kGuiones121(121, u'-');
// Export 5 starts the auxiliary file after this line, which itself goes to neither file.
const QString kSeparador50(50, u'-');

} // namespace

// The tests script an answer, run one export against a real temporary folder and read the files
// back as bytes. The folder is shared by all tests of the object, so init empties it before each
// data row.
class PruebaExportar : public QObject {
    Q_OBJECT
    QTemporaryDir m_carpeta;

    QString Ruta(const QString& nombre) const { return m_carpeta.filePath(nombre); }

private Q_SLOTS:
    // Only files go; the subfolder "carpeta" made by a later test stays, which does no harm
    // because mkpath accepts an existing folder.
    void init()
    {
        for (const QString& n : QDir(m_carpeta.path()).entryList(QDir::Files))
            QFile::remove(Ruta(n));
    }

    void elBufferSeEscribeComoEsta()
    {
        AplicacionGuionada a;
        ConjuntoGuion c;
        c.columnas = {Col("Id", Db::SqlTipo::INTEGER, 10), Col("Nombre"), Col("Destino")};
        // Cells are joined with bare commas: "a,b" is not quoted, so the first line reads as four
        // fields. The trailing blank of "Salta " stays, and the empty cell leaves a final comma.
        c.filas = {{1, "a,b", "Salta "}, {2, "ñandú", ""}};
        a.odbc.Responder(c);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal("{Call P}")));
        QVERIFY(a.app.ExportarArchivoTxt(Ruta("buffer.txt")));
        QCOMPARE(ContenidoExportado(Ruta("buffer.txt")), LineasExportadas({"1,a,b,Salta ", "2,ñandú,"}));

        // Columns without rows: the query answers false, yet the export succeeds and must cut the
        // file left by the first export down to zero bytes.
        a.odbc.Responder(ConjuntoGuion{{Col("Id")}, {}});
        QVERIFY(!a.app.ConsultarSQL(Sentencia::Literal("{Call P}")));
        QVERIFY(a.app.ExportarArchivoTxt(Ruta("buffer.txt")));
        QCOMPARE(ContenidoExportado(Ruta("buffer.txt")), QByteArray());
        // A missing folder is not created; the export answers false.
        QVERIFY(!a.app.ExportarArchivoTxt(Ruta("no-esta/buffer.txt")));
    }

    void export2EscribeLaGrilla_data()
    {
        QTest::addColumn<bool>("desarrollo");
        QTest::addColumn<QByteArray>("lineas");
        QTest::newRow("comas y blancos") << false << LineasExportadas({"A;B, x, cde", "1, 2, 3"});
        // In the development environment each line loses its last two characters: "1, 2, 3"
        // becomes "1, 2,".
        QTest::newRow("entorno de desarrollo") << true << LineasExportadas({"A;B, x, c", "1, 2,"});
    }
    void export2EscribeLaGrilla()
    {
        QFETCH(bool, desarrollo);
        AplicacionGuionada a;
        a.app.EntornoDesarrollo = desarrollo;
        RespuestaGuion r;
        r.conjuntos << Pruebas::UnValor(Col("Cantidad", Db::SqlTipo::VARCHAR, 10), "2");
        ConjuntoGuion datos;
        datos.columnas = {Col("Uno"), Col("Dos"), Col("Tres")};
        // The comma inside a cell must come out as a semicolon, since commas separate the fields,
        // and the blanks around x must go.
        datos.filas = {{"A,B", "  x  ", "cde"}, {"1", "2", "3"}};
        r.conjuntos << datos;
        a.odbc.Responder(r);
        vaSpread grilla;
        QProgressBar barra;
        // The exports take the pointer itself by reference and may set it to null, so a separate
        // variable is passed and not the bar's address.
        QProgressBar* progreso = &barra;
        int lCantidad = -1;
        a.app.ExportarArchivoTxt2(Sentencia::Literal(kLlamadaExportar), &grilla, Ruta("grilla.txt"), lCantidad, progreso);
        QCOMPARE(lCantidad, 2);
        // The rows are also left in the grid, not only in the file.
        QCOMPARE(grilla.MaxRows(), 2);
        QTEST(ContenidoExportado(Ruta("grilla.txt")), "lineas");
        // The scale is twice the count, 2 * 2 = 4, and a complete export ends at its maximum.
        QCOMPARE(barra.maximum(), 4);
        QCOMPARE(barra.value(), 4);
        QVERIFY(!a.app.ProgresoActivo);
    }

    void export3EscribeLasLineasDeLaCantidad_data()
    {
        QTest::addColumn<QVariant>("cantidad");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<int>("lCantidad");
        QTest::addColumn<QStringList>("escritas");
        QTest::addColumn<bool>("conBarra");
        QTest::newRow("dos") << QVariant("2") << QStringList{"uno", "dós"} << 2 << QStringList{"uno", "dós"} << true;
        // The leading number is read and rounded: 1.5 gives 2, so the third line is not written.
        QTest::newRow("cantidad con texto") << QVariant("1.5 líneas") << QStringList{"a", "b", "c"} << 2
                                            << QStringList{"a", "b"} << true;
        // The caller still receives the announced 3, although only one line arrives.
        QTest::newRow("menos filas que la cantidad") << QVariant("3") << QStringList{"a"} << 3 << QStringList{"a"}
                                                     << true;
        // A count of zero leaves an empty file, unlike export 4, which removes it. The bar pointer
        // comes back null.
        QTest::newRow("cero") << QVariant("0") << QStringList{} << 0 << QStringList{} << false;
    }
    void export3EscribeLasLineasDeLaCantidad()
    {
        QFETCH(QVariant, cantidad);
        QFETCH(QStringList, lineas);
        QFETCH(QStringList, escritas);
        QFETCH(bool, conBarra);
        AplicacionGuionada a;
        a.odbc.Responder(RespuestaExportar(cantidad, lineas));
        QProgressBar barra;
        // Hidden explicitly, so that the isHidden check below shows that the export made it
        // visible.
        barra.setVisible(false);
        QProgressBar* progreso = &barra;
        int lCantidad = -1;
        a.app.ExportarArchivoTxt3(Sentencia::Literal(kLlamadaExportar), Ruta("lista.txt"), lCantidad, progreso);
        QTEST(lCantidad, "lCantidad");
        QCOMPARE(ContenidoExportado(Ruta("lista.txt")), LineasExportadas(escritas));
        QCOMPARE(a.odbc.Ejecutados(), QStringList{kLlamadaExportar});
        QCOMPARE(progreso != nullptr, conBarra);
        if (conBarra) {
            QCOMPARE(barra.maximum(), 2 * lCantidad);
            // The count makes up the first half and each written line adds one. With 3 announced
            // and 1 received the bar stops at 3 + 1 = 4 out of 6.
            QCOMPARE(barra.value(), lCantidad + int(escritas.size()));
            QVERIFY(!barra.isHidden());
        }
        QVERIFY(!a.app.ProgresoActivo);
    }

    // Export 4 sends marked lines to the auxiliary file, export 5 the lines
    // after the separator; a file left without lines goes (export 5 keeps
    // its main file). Files of an earlier export never stay.
    void lasExportacionesConAuxiliar_data()
    {
        QTest::addColumn<int>("exportacion");
        QTest::addColumn<QVariant>("cantidad");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QByteArray>("principal");
        QTest::addColumn<QByteArray>("auxiliar");
        QTest::addColumn<int>("validos");
        QTest::addColumn<int>("aux");
        // Three lines reach the main file but validos is 2, because the dashes are not counted.
        QTest::newRow("4: mezcladas") << 4 << QVariant("4") << QStringList{"corta", kMarcado, kGuiones121, "otra"}
                                      << LineasExportadas({"corta", kGuiones121, "otra"}) << LineasExportadas({kMarcado}) << 2 << 1;
        // Dashes alone count as no lines, so the main file is removed as well.
        QTest::newRow("4: solo guiones") << 4 << QVariant("1") << QStringList{kGuiones121} << QByteArray("-")
                                         << QByteArray("-") << 0 << 0;
        // The added prefix puts the runs of X at positions 1 to 20 and 131 to 150. Neither starts
        // at 111, so the line is an ordinary one.
        QTest::newRow("4: marca en otro lugar") << 4 << QVariant("1") << QStringList{QString(20, u'X') + kMarcado}
                                                << LineasExportadas({QString(20, u'X') + kMarcado}) << QByteArray("-") << 1 << 0;
        // The line supplied is ignored when the count is zero, and both files go.
        QTest::newRow("4: cantidad cero") << 4 << QVariant("0") << QStringList{"corta"} << QByteArray("-")
                                          << QByteArray("-") << 0 << 0;
        QTest::newRow("5: en medio") << 5 << QVariant("3") << QStringList{"uno", kSeparador50, "dos", "tres"}
                                     << LineasExportadas({"uno"}) << LineasExportadas({"dos", "tres"}) << 1 << 2;
        // Nothing precedes the separator: the main file stays with zero bytes, where export 4
        // would have removed it.
        QTest::newRow("5: al principio") << 5 << QVariant("2") << QStringList{kSeparador50, "dos", "tres"}
                                         << QByteArray() << LineasExportadas({"dos", "tres"}) << 0 << 2;
        QTest::newRow("5: sin separador") << 5 << QVariant("2") << QStringList{"uno", "dos"} << LineasExportadas({"uno", "dos"})
                                          << QByteArray("-") << 2 << 0;
        // A separator with nothing after it leaves the auxiliary file without lines, so it is
        // removed.
        QTest::newRow("5: separador al final") << 5 << QVariant("2") << QStringList{"uno", kSeparador50}
                                               << LineasExportadas({"uno"}) << QByteArray("-") << 1 << 0;
    }
    void lasExportacionesConAuxiliar()
    {
        QFETCH(int, exportacion);
        QFETCH(QVariant, cantidad);
        QFETCH(QStringList, lineas);
        // A leftover from an earlier export, planted under the auxiliary name. If the export
        // neither rewrote nor removed it, the comparison would read "viejo".
        QFile viejo(Ruta("Lista_Auxiliar.txt"));
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.write("viejo");
        viejo.close();
        AplicacionGuionada a;
        a.odbc.Responder(RespuestaExportar(cantidad, lineas));
        QProgressBar barra;
        QProgressBar* progreso = &barra;
        int validos = -1, aux = -1;
        if (exportacion == 4)
            a.app.ExportarArchivoTxt4(Sentencia::Literal(kLlamadaExportar), Ruta("Lista.txt"), validos, aux, progreso);
        else
            a.app.ExportarArchivoTxt5(Sentencia::Literal(kLlamadaExportar), Ruta("Lista.txt"), validos, aux, progreso);
        QTEST(ContenidoExportado(Ruta("Lista.txt")), "principal");
        QTEST(ContenidoExportado(Ruta("Lista_Auxiliar.txt")), "auxiliar");
        QTEST(validos, "validos");
        QTEST(aux, "aux");
        // A null pointer tells the caller that there was nothing to show progress for.
        QCOMPARE(progreso != nullptr, cantidad.toInt() > 0);
        if (progreso)
            QCOMPARE(barra.maximum(), 2 * (exportacion == 4 ? int(lineas.size()) : cantidad.toInt()));
    }

    // Without the count set the files stay empty and the caller's counts untouched.
    void sinConjuntoDeCantidadQuedanArchivosVacios_data()
    {
        QTest::addColumn<int>("exportacion");
        for (int e : {2, 3, 4, 5})
            QTest::addRow("export %d", e) << e;
    }
    void sinConjuntoDeCantidadQuedanArchivosVacios()
    {
        QFETCH(int, exportacion);
        AplicacionGuionada a;
        // An answer without any set, which differs from a count of zero: there the bar pointer is
        // cleared, here it must stay.
        a.odbc.Responder(RespuestaGuion{});
        QProgressBar barra;
        QProgressBar* progreso = &barra;
        vaSpread grilla;
        int cantidad = -1, aux = -1;
        switch (exportacion) {
        case 2: a.app.ExportarArchivoTxt2(Sentencia::Literal(kLlamadaExportar), &grilla, Ruta("Lista.txt"), cantidad, progreso); break;
        case 3: a.app.ExportarArchivoTxt3(Sentencia::Literal(kLlamadaExportar), Ruta("Lista.txt"), cantidad, progreso); break;
        case 4: a.app.ExportarArchivoTxt4(Sentencia::Literal(kLlamadaExportar), Ruta("Lista.txt"), cantidad, aux, progreso); break;
        default: a.app.ExportarArchivoTxt5(Sentencia::Literal(kLlamadaExportar), Ruta("Lista.txt"), cantidad, aux, progreso); break;
        }
        // The files are created before the answer is read, so they exist with zero bytes although
        // no count ever arrived.
        QCOMPARE(ContenidoExportado(Ruta("Lista.txt")), QByteArray());
        if (exportacion >= 4)
            QCOMPARE(ContenidoExportado(Ruta("Lista_Auxiliar.txt")), QByteArray());
        QCOMPARE(cantidad, -1);
        QCOMPARE(aux, -1);
        QCOMPARE(progreso, &barra);
    }

    // The standard text of the error, in the standard box; nothing is asked.
    void unArchivoQueNoSeAbreSeDiceYNoSeConsulta_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("no folder") << "no-esta/lista.txt" << "No se ha encontrado la ruta de acceso";
        QTest::newRow("a folder of that name") << "carpeta" << "Error de acceso a la ruta o el archivo";
    }
    void unArchivoQueNoSeAbreSeDiceYNoSeConsulta()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, mensaje);
        // Makes the second row's target a folder, which cannot be opened as a file.
        QVERIFY(QDir(m_carpeta.path()).mkpath("carpeta"));
        AplicacionGuionada a;
        QProgressBar* progreso = nullptr;
        int lCantidad = -1;
        a.app.ExportarArchivoTxt3(Sentencia::Literal(kLlamadaExportar), Ruta(nombre), lCantidad, progreso);
        // 16 is vbCritical. The box shows the text that belongs to the cause, not one message for
        // both.
        QCOMPARE(CajasMostradas(), QStringList(mensaje + "|Atención|16"));
        // The file is opened first; when that fails the procedure is not called and the count
        // keeps its -1.
        QVERIFY(a.odbc.Ejecutados().isEmpty());
        QCOMPARE(lCantidad, -1);
    }

    void elAuxiliarVaAntesDelUltimoPunto_data()
    {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("auxiliar");
        QTest::newRow("con extensión") << "C:\\Datos\\Lista.txt" << "C:\\Datos\\Lista_Auxiliar.txt";
        // The last dot of the whole path is taken, not that of the file name, so here the suffix
        // lands in the folder's name.
        QTest::newRow("punto en la carpeta") << "C:\\Datos.2024\\Lista" << "C:\\Datos_Auxiliar.2024\\Lista";
        QTest::newRow("sin punto") << "Lista" << "Lista_Auxiliar";
    }
    void elAuxiliarVaAntesDelUltimoPunto()
    {
        QFETCH(QString, principal);
        QTEST(ClsAplicacion::ArchivoAuxiliar(principal), "auxiliar");
    }

    // Positions count from 1, and 0 means not found. An inicio of -1 searches from the end; modo 1
    // ignores case and 0 respects it.
    void laUltimaPosicion_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("posicion");
        QTest::newRow("último punto") << "a.b.c" << "." << -1 << 0 << 4;
        QTest::newRow("sin punto") << "abc" << "." << -1 << 0 << 0;
        QTest::newRow("sin mirar mayúsculas") << "ABC" << "b" << -1 << 1 << 2;
        QTest::newRow("mirando mayúsculas") << "ABC" << "b" << -1 << 0 << 0;
        // The search runs backwards from position 3, so the dot at 4 is out of reach and the one
        // at 2 is found.
        QTest::newRow("desde el inicio dado") << "a.b.c" << "." << 3 << 0 << 2;
        QTest::newRow("texto vacío") << "" << "." << -1 << 0 << 0;
        // An empty search text matches at the starting position, here the length of the text.
        QTest::newRow("buscado vacío") << "abc" << "" << -1 << 0 << 3;
        QTest::newRow("inicio fuera") << "abc" << "a" << 5 << 0 << 0;
    }
    void laUltimaPosicion()
    {
        QFETCH(QString, texto);
        QFETCH(QString, buscado);
        QFETCH(int, inicio);
        QFETCH(int, modo);
        QTEST(ClsAplicacion::BuscarUltimaPosicion(texto, buscado, inicio, modo), "posicion");
    }

    void reemplazosDeTexto()
    {
        QString xml = "a<b&c>";
        // The ampersand must be replaced before the angle brackets; otherwise the "&lt;" just
        // produced would turn into "&amp;lt;". The argument itself is changed too, as the next
        // check shows.
        QCOMPARE(ClsAplicacion::ReemplazarDelimitadoresXML(xml), QString("a&lt;b&amp;c&gt;"));
        QCOMPARE(xml, QString("a&lt;b&amp;c&gt;"));
        QString entidad = "&amp;";
        // Text that is already escaped is escaped again, so the function must be applied only
        // once.
        QCOMPARE(ClsAplicacion::ReemplazarDelimitadoresXML(entidad), QString("&amp;amp;"));
        QCOMPARE(ClsAplicacion::ReemplazarComas("a,b,,c"), QString("a;b;;c"));
    }
};
ZOLM_PRUEBA(PruebaExportar)
#include "tst_Exportar.moc"

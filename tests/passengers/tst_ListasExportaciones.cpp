// The regulator and province passenger-list exports: the files byte for
// byte (Windows-1252, CR LF, ";" and line breaks inside values), their
// names, the rows ticked or selected, the plate by default, the results and
// the summary, and the failures each reports.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ListasDePrueba.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "passengers/regulator/ArchivosListas.h"
#include "passengers/regulator/frmListadoPasajerosCNRT.h"
#include "passengers/regulator/frmListasPasajerosPBA_Exportar.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {

using ListasDePrueba::Carpeta;
using ListasDePrueba::Cliente;

// toLatin1 is enough here because Windows-1252 and Latin-1 differ just in bytes 0x80 to 0x9F, and
// the expected texts use none of those characters. One such as "€" would not survive this
// conversion.
QByteArray Cp1252(const char* utf8) { return QString::fromUtf8(utf8).toLatin1(); }

const QByteArray kArchivoCNRT = Cp1252(
    "clase_modalidad\r\n"
    "Público - Larga Distancia\r\n"
    "fecha_inicio;fecha_fin;origen;provincia_origen;destino;provincia_destino;dominio;categoria;id_operador;"
    "observaciones\r\n"
    "2024-03-05 08:05:00;2024-03-05 21:40:00;Retiro;Buenos Aires;San Martín de los Andes;Neuquén;AB123CD;Cama;"
    "00042;Llevar listado, revisar\r\n"
    "pasajeros_ini\r\n"
    "tipo_documento;descripcion_documento;numero_documento;nombre;apellido;sexo;menor;nacionalidad;;\r\n"
    "1;DNI;30111222;José, María;Peña;M;0;Argentina\r\n"
    "2;Pasaporte;AB1234567;Inés;Núñez Ibáñez;F;1;Uruguaya\r\n"
    "pasajeros_fin\r\n");

// No heading and no closing line: each ticket is one line of twelve fields. An empty value keeps
// its place, as the phone of 7001 and the e-mail of 7002 do, since a reader finds the fields by
// position.
const QByteArray kArchivoPBA = Cp1252(
    "7001;12;Peña;José, María;jm@correo.com.ar;;Güemes 12, 3° B;DN;30111222;M;Argentina;0\r\n"
    "7002;13;Núñez Ibáñez;Inés;;11 4000-1234;Mitre 50;PA;AB1234567;F;Uruguaya;1\r\n");

// The whole folder, sorted by name, so that comparing with a list also catches a file that should
// not have been written.
QStringList Archivos(const Carpeta& c) { return QDir(c.dir.path()).entryList(QDir::Files, QDir::Name); }

// A demo service of the days that have passengers: its id.
QString ServicioConPasajeros(const Cliente& c, int n = 0)
{
    // Leaves out passes and tickets annulled or returned. The order by ServicioId makes the same n
    // give the same service on each call; a value of n past the last one finds no row.
    return c.Valor(QStringLiteral("SELECT b.ServicioId FROM BoletosPasajeros p JOIN Boletos b ON b.Empresa = p.Empresa "
                                  "AND b.Boleto = p.Boleto WHERE p.Empresa = 'ZOL' AND p.EsAbono = 0 AND b.ServicioId IS NOT NULL "
                                  "AND b.Anulado = 0 AND b.Devuelto = 0 "
                                  "GROUP BY b.ServicioId ORDER BY b.ServicioId LIMIT 1 OFFSET %1")
                       .arg(n));
}

QString ServicioSinPasajeros(const Cliente& c)
{
    // The service may have tickets, as long as none of them has a passenger record.
    return c.Valor(QStringLiteral("SELECT ServicioId FROM Servicios s WHERE Empresa = 'ZOL' AND NOT EXISTS "
                                  "(SELECT 1 FROM Boletos b JOIN BoletosPasajeros p ON p.Empresa = b.Empresa AND p.Boleto = b.Boleto "
                                  "WHERE b.ServicioId = s.ServicioId) LIMIT 1"));
}

// The records a reader that knows quotes (as common CSV readers do) finds:
// a field that begins with a double quote runs to the next lone one, line
// ends included; each record is its fields.
QList<QStringList> LeerConComillas(const QByteArray& bytes)
{
    // Latin-1 gives one character per byte, so a quote, a separator or a line end is found exactly
    // where the file has it.
    const QString texto = QString::fromLatin1(bytes);
    QList<QStringList> registros;
    QStringList campos;
    QString campo;
    // alInicio is true at the start of a field, and only there does a quote open a quoted value.
    // In a"b the quote is plain text, while "Pepe at the start of a field would swallow the
    // separators and line ends after it up to the next lone quote.
    bool entreComillas = false, alInicio = true;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (entreComillas) {
            // Two quotes together inside a quoted value stand for one; the ++i skips the second so
            // that it doesn't close the value.
            if (c == u'"' && i + 1 < texto.size() && texto[i + 1] == u'"')
                campo += texto[++i];
            else if (c == u'"')
                entreComillas = false;
            else
                campo += c;
        } else if (c == u'"' && alInicio) {
            entreComillas = true;
        } else if (c == u';') {
            // std::exchange hands the field over and leaves it empty for the next one.
            campos << std::exchange(campo, QString());
            alInicio = true;
            // Skips the last line of the loop, which would clear alInicio just when a new field
            // begins.
            continue;
        } else if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') {
            campos << std::exchange(campo, QString());
            registros << std::exchange(campos, QStringList());
            // Steps over the LF, already taken as part of the line end. A CR alone is not a line
            // end and stays in the field.
            ++i;
            alInicio = true;
            continue;
        } else {
            campo += c;
        }
        alInicio = false;
    }
    // A record is added when its CR LF is found, so text after the last one, or a quote left open,
    // gives fewer records than the file has line ends. The tests compare the two numbers to detect
    // that.
    return registros;
}

// The known service's first passenger with a quote that would open a field,
// a tab, a bell and another quote further on.
void PasajeroConComillas(Cliente& c)
{
    // char(9) and char(7) put the control characters in through SQL. The e-mail has its quote in
    // the middle, where the reader above would take it as text, yet the export must replace it
    // too.
    c.Sql(QStringLiteral("UPDATE BoletosPasajeros SET Nombre = '\"Pepe' || char(9) || 'José', "
                         "Domicilio = 'Güemes' || char(7) || ' 12', Email = 'a\"b@correo.com' WHERE Boleto = 7001"));
}

int FilaDeCodigo(const vaSpread* g, const QString& columna, const QString& codigo)
{
    // Row 0 holds the headings, so 0 can serve as "not found". The codes are trimmed before they
    // are compared.
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (FuncionesVarias::GrillaDatoLeer(g, columna, f).value_or(QString()).trimmed() == codigo)
            return f;
    return 0;
}

// The folder typed over the field's and left.
bool Carpeta_(QLineEdit* campo, const QString& ruta) { return Usuario::EscribirSobre(campo, ruta) && Usuario::Tab(); }

} // namespace

class PruebaExportacionCNRT : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elArchivoDelServicioEsElDelOrganismo()
    {
        Cliente c;
        const QString id = c.ServicioConocido();
        Carpeta carpeta;
        frmListadoPasajerosCNRT w;
        w.Empresa = QStringLiteral("ZOL Zolm Bus");
        // The window receives the number of a stored search and lists its services. The second one
        // is never ticked here, so it must add nothing to the files or the totals.
        w.Conexion = c.Busqueda({id, ServicioConPasajeros(c)}).toLongLong();
        QVERIFY(w.Cargar());
        QVERIFY(Usuario::Mostrar(&w));
        QCOMPARE(w.windowTitle(), QString("Exportar Listado Pasajeros CNRT - ZOL Zolm Bus"));
        QCOMPARE(w.grdServicios->MaxRows(), 2);
        QCOMPARE(w.grdServicios->GetText(2, 1), QString("9901"));
        QCOMPARE(w.grdServicios->GetText(3, 1), QString("05/03/2024"));
        QCOMPARE(w.grdServicios->GetText(4, 1), QString("08:05"));
        // The code is locked and the remark in column 5 can be edited; the tick goes in column 1.
        QVERIFY(w.grdServicios->Efectivo(2, 1).bloqueada);
        QVERIFY(!w.grdServicios->Efectivo(5, 1).bloqueada);
        QVERIFY(Usuario::ClicCelda(w.grdServicios, 1, 1));
        QCOMPARE(w.grdServicios->GetText(1, 1), QString("1"));
        // The field separator is not taken by the cell as it is typed.
        QVERIFY(Usuario::EscribirEnCelda(w.grdServicios, 5, 1, "Llevar listado;, revisar"));
        QVERIFY(Carpeta_(w.txtCarpetaSalida, carpeta.Ruta()));
        QVERIFY(Usuario::Pulsar(w.cmdExportar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Se escribió 1 archivo con 2 pasajeros."}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).icono, vb::vbInformation);
        // Grid row in three digits, service code, then the departure as ddMMyyyyHHmm: 05/03/2024
        // 08:05 becomes 050320240805.
        QCOMPARE(Archivos(carpeta), QStringList({"001_9901_050320240805.csv"}));
        QCOMPARE(Pruebas::LeerArchivo(carpeta.Ruta() + "001_9901_050320240805.csv"), kArchivoCNRT);
        // The bars go back to 0 when the export ends, while the labels keep the totals.
        QCOMPARE(w.BarServicios->value(), 0);
        QCOMPARE(w.BarPasajeros->value(), 0);
        // Counted over the ticked rows, one, and not over the two listed.
        QCOMPARE(w.lblCantidadServicios->text(), QString("1 de 1"));
        QCOMPARE(w.lblCantidadPasajeros->text(), QString("2"));

        // A second export replaces the file; a blank plate takes the default one.
        c.Sql("UPDATE Internos SET Patente = '   ' WHERE Interno = 9901 AND Empresa = 'ZOL'");
        QVERIFY(Usuario::Pulsar(w.cmdExportar));
        QCOMPARE(Archivos(carpeta), QStringList({"001_9901_050320240805.csv"}));
        QVERIFY(Pruebas::LeerArchivo(carpeta.Ruta() + "001_9901_050320240805.csv")
                    .contains("Neuqu\xe9n;AAA000;Cama;00042;"));
    }

    void elNombreLlevaFilaServicioYSalida_data()
    {
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("servicio");
        QTest::addColumn<QDateTime>("salida");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("fila 7") << 7 << "1234" << QDateTime(QDate(2024, 3, 15), QTime(22, 30))
                                << "007_1234_150320242230.csv";
        QTest::newRow("dia antes que mes") << 1 << "12" << QDateTime(QDate(2024, 2, 3), QTime(5, 0))
                                           << "001_12_030220240500.csv";
        // Three digits is a minimum width: row 1000 is written whole, not cut.
        QTest::newRow("cuatro cifras") << 1000 << "1" << QDateTime(QDate(2024, 12, 31), QTime(23, 59))
                                       << "1000_1_311220242359.csv";
        // Slashes and backslashes are dropped, so a service code can't lead to another folder. Of
        // the two leading dots one stays, which gives ".abc".
        QTest::newRow("sin carpetas") << 2 << "../a\\b/c" << QDateTime(QDate(2024, 1, 1), QTime(0, 0))
                                      << "002_.abc_010120240000.csv";
        // CR, LF and tab are dropped and not replaced by a space: "12\r\n34\t" becomes "1234".
        QTest::newRow("sin saltos de línea") << 3 << "12\r\n34\t" << QDateTime(QDate(2024, 1, 1), QTime(0, 0))
                                             << "003_1234_010120240000.csv";
    }
    void elNombreLlevaFilaServicioYSalida()
    {
        QFETCH(int, fila);
        QFETCH(QString, servicio);
        QFETCH(QDateTime, salida);
        QFETCH(QString, nombre);
        QCOMPARE(frmListadoPasajerosCNRT::NombreArchivo(fila, servicio, salida), nombre);
    }

    // Only ticked rows with a trip give files; a service with no passengers
    // gives its header and the closing line; "Exportar Todos" ticks and clears.
    void soloLasFilasMarcadas()
    {
        Cliente c;
        const QString conocido = c.ServicioConocido();
        const QString vacio = ServicioSinPasajeros(c);
        Carpeta carpeta;
        frmListadoPasajerosCNRT w;
        w.Empresa = QStringLiteral("ZOL");
        w.Conexion = c.Busqueda({conocido, vacio}).toLongLong();
        QVERIFY(w.Cargar());
        // The row is looked up by code because the order of the grid need not be that of the ids
        // given to the search.
        const int filaVacio = FilaDeCodigo(w.grdServicios, "Codigo", c.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + vacio));
        QVERIFY(filaVacio > 0);
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Carpeta_(w.txtCarpetaSalida, carpeta.Ruta()));
        // Nothing is ticked yet, so the export must write no file even though the folder is valid.
        QVERIFY(Usuario::Pulsar(w.cmdExportar));
        QCOMPARE(Archivos(carpeta), QStringList());
        QCOMPARE(w.BarServicios->value(), 0);

        QVERIFY(Usuario::Pulsar(w.chkExportaTodos));
        QCOMPARE(w.grdServicios->GetText(1, 1), QString("1"));
        QCOMPARE(w.grdServicios->GetText(1, 2), QString("1"));
        QVERIFY(Usuario::Pulsar(w.chkExportaTodos));
        // The second press writes "0" in the cells, which leaves the next click to tick a single
        // row.
        QCOMPARE(w.grdServicios->GetText(1, 2), QString("0"));
        QVERIFY(Usuario::ClicCelda(w.grdServicios, 1, filaVacio));
        QVERIFY(Usuario::Pulsar(w.cmdExportar));
        QCOMPARE(Archivos(carpeta).size(), 1);
        const QByteArray texto = Pruebas::LeerArchivo(carpeta.Ruta() + Archivos(carpeta).value(0));
        // The closing line comes directly after the heading: a service with no passengers still
        // gives a complete file.
        QVERIFY(texto.endsWith("nacionalidad;;\r\npasajeros_fin\r\n"));
        // The number is the grid row, not a count of files written: if the empty service is on row
        // 2, its file starts with "002_" although it is the only one.
        QVERIFY(Archivos(carpeta).value(0).startsWith(QStringLiteral("%1_").arg(filaVacio, 3, 10, QLatin1Char('0'))));
    }

    void lasFallasSeInforman()
    {
        Cliente c;
        const QString id = c.ServicioConocido();
        frmListadoPasajerosCNRT w;
        w.Empresa = QStringLiteral("ZOL");
        w.Conexion = c.Busqueda({id}).toLongLong();
        QVERIFY(w.Cargar());
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::ClicCelda(w.grdServicios, 1, 1));
        // A row is ticked, so the missing folder is the one thing that can stop this export.
        QVERIFY(Usuario::Pulsar(w.cmdExportar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Seleccione una carpeta destino"}));

        // Clears the messages seen so far, so that the next list holds just those of the second
        // attempt.
        Pruebas::LimpiarGanchos();
        Carpeta carpeta;
        QVERIFY(Carpeta_(w.txtCarpetaSalida, carpeta.Ruta() + "no-existe"));
        QVERIFY(Usuario::Pulsar(w.cmdExportar));
        const QStringList textos = Pruebas::TextosMostrados();
        QCOMPARE(textos.size(), 1);
        // Just the beginning is compared, because the path of the folder follows and changes on
        // each run. The name the file would have had appears although nothing was written.
        QVERIFY2(textos[0].startsWith("Se escribieron 0 archivos con 0 pasajeros.\n\nNo se exportaron:\n"
                                      "El servicio 9901 del 05/03/2024 08:05 (001_9901_050320240805.csv): No existe la carpeta "),
                 qPrintable(textos[0]));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).icono, vb::vbExclamation);
        QCOMPARE(w.BarServicios->value(), 0);
        QCOMPARE(Archivos(carpeta), QStringList());
        // The first number counts files written, the second the ticked rows.
        QCOMPARE(w.lblCantidadServicios->text(), QString("0 de 1"));
    }

    // A quote, a tab, a bell or a NUL in a value, a line break in the remark:
    // a reader that knows quotes reads each passenger as one record of its
    // eight fields, as many as were written.
    void losValoresNoSeLeenComoOtrosCampos()
    {
        Cliente c;
        const QString id = c.ServicioConocido();
        PasajeroConComillas(c);
        Carpeta carpeta;
        frmListadoPasajerosCNRT w;
        w.Empresa = QStringLiteral("ZOL");
        w.Conexion = c.Busqueda({id}).toLongLong();
        QVERIFY(w.Cargar());
        // Set directly and not typed, so the values reach the export without the filter the cell
        // applies to keystrokes. Here the export itself has to clean them.
        w.grdServicios->SetText(1, 1, "1");
        w.grdServicios->SetText(5, 1, QStringLiteral("\"Ver") + QChar(0) + QStringLiteral("lo\tya") + QChar(7));
        w.txtCarpetaSalida->setText(carpeta.Ruta());
        w.Exportar();
        const QByteArray bytes = Pruebas::LeerArchivo(carpeta.Ruta() + "001_9901_050320240805.csv");
        QVERIFY(!bytes.contains('\0') && !bytes.contains('\t') && !bytes.contains('\x07') && !bytes.contains('"'));
        // Traced: the quote becomes an apostrophe, the NUL and the bell vanish and the tab turns
        // into a space, so "Ver, NUL, lo, tab, ya, bell ends as 'Verlo ya.
        QVERIFY(bytes.contains(";'Verlo ya\r\n"));
        QVERIFY(bytes.contains(";'Pepe Jos\xe9;"));
        const QList<QStringList> registros = LeerConComillas(bytes);
        // As many records as line ends: no value opened a quoted field that ran over the end of
        // its line.
        QCOMPARE(registros.size(), int(bytes.count("\r\n")));
        // Record 3 is the trip with its ten fields; records 6 and 7 are the two passengers with
        // eight.
        QCOMPARE(registros.value(3).size(), 10);
        QCOMPARE(registros.value(6).size(), 8);
        QCOMPARE(registros.value(7).size(), 8);
        QCOMPARE(registros.last(), QStringList{"pasajeros_fin"});
    }

    // A value the file's code page lacks (a remark typed with an emoji, a
    // default plate of a UTF-8 INI) refuses that service's file, named with
    // the character; the other services are written.
    void unValorFueraDelCodigoDePagina()
    {
        Cliente c;
        const QString id = c.ServicioConocido();
        const QString otro = ServicioConPasajeros(c);
        Carpeta carpeta, programa;
        // Set before the window is used, so the default plate is looked up in this folder, where
        // the test later writes its own INI.
        Plataforma::FijarCarpetaPrograma(programa.dir.path());
        frmListadoPasajerosCNRT w;
        w.Empresa = QStringLiteral("ZOL");
        w.Conexion = c.Busqueda({id, otro}).toLongLong();
        QVERIFY(w.Cargar());
        w.chkExportaTodos->click();
        const int fila = FilaDeCodigo(w.grdServicios, "Codigo", "9901");
        // The emoji takes two UTF-16 units in a QString; the message below must name it whole and
        // not by halves.
        w.grdServicios->SetText(5, fila, QStringLiteral("Listo 😀"));
        w.txtCarpetaSalida->setText(carpeta.Ruta());
        w.Exportar();
        // A failed service doesn't stop the others, and it leaves no file of its own, not even a
        // partial one.
        QCOMPARE(Archivos(carpeta).size(), 1);
        QVERIFY(!Archivos(carpeta).value(0).contains("_9901_"));
        // How many passengers the demo service has is not fixed, so the number is left out of the
        // comparison.
        QVERIFY(Pruebas::TextosMostrados().value(0).startsWith("Se escribió 1 archivo con "));
        QCOMPARE(w.lblCantidadServicios->text(), QString("1 de 2"));
        QVERIFY2(Pruebas::TextosMostrados().value(0).endsWith(
                     QStringLiteral("El servicio 9901 del 05/03/2024 08:05 (%1_9901_050320240805.csv): en los datos del viaje, "
                                    "el carácter \"😀\" de \"Listo 😀\" no se puede escribir en el archivo (Windows-1252)")
                         .arg(fila, 3, 10, QLatin1Char('0'))),
                 qPrintable(Pruebas::TextosMostrados().value(0)));

        Pruebas::LimpiarGanchos();
        // The remark is emptied so that the next refusal can only come from the plate, and the
        // plate is emptied so that the default one is used.
        w.grdServicios->SetText(5, fila, QString());
        c.Sql("UPDATE Internos SET Patente = '' WHERE Interno = 9901 AND Empresa = 'ZOL'");
        // The literal is split before 000 because a hexadecimal escape takes every hex digit that
        // follows, zeros included. The file starts with the UTF-8 mark, and the "Ł" it holds does
        // not exist in Windows-1252.
        Pruebas::EscribirArchivo(programa.dir.filePath("Vardel32.ini"), "\xEF\xBB\xBF[ListasPaxCNRT]\r\nDominioPorDefecto=\xC5\x81\xC5\x81" "000\r\n");
        w.Exportar();
        QVERIFY2(Pruebas::TextosMostrados().value(0).endsWith(QString::fromUtf8("el carácter \"Ł\" de \"ŁŁ000\" no se puede escribir en el archivo (Windows-1252)")),
                 qPrintable(Pruebas::TextosMostrados().value(0)));
        // The program folder is shared by the whole process, not owned by the window, so the test
        // must not leave it pointing at its own folder.
        Plataforma::FijarCarpetaPrograma(QString());
    }
};

class PruebaExportacionPBA : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elArchivoDelServicioEsElDeLaProvincia()
    {
        Cliente c;
        const QString id = c.ServicioConocido();
        Carpeta carpeta;
        frmListasPasajerosPBA_Exportar w;
        w.Empresa = QStringLiteral("ZOL");
        w.Conexion = c.Busqueda({id});
        QVERIFY(w.Design());
        // Other tests use the rows straight after Design. Calling Cargar as well must leave one
        // row, not repeat it.
        QVERIFY(w.Cargar());
        QCOMPARE(w.grdServicios->MaxRows(), 1);
        QString resultado = QStringLiteral("Resultado");
        const int colResultado = FuncionesVarias::GrillaBuscarColumna(w.grdServicios, resultado);
        QVERIFY(colResultado > 0);
        // The result column stays hidden until an export has something to put in it; further down
        // it must be visible.
        QVERIFY(w.grdServicios->ColHidden(colResultado));
        // Here a service is chosen by selecting its row, not with a tick in column 1 as in the
        // other window.
        w.grdServicios->SetFilaSeleccionada(1, true);
        w.txtCarpetaDestino->setText(carpeta.dir.path());
        w.Exportar();
        QCOMPARE(Archivos(carpeta), QStringList({"ZOL-9901-050320240805.csv"}));
        QCOMPARE(Pruebas::LeerArchivo(carpeta.Ruta() + "ZOL-9901-050320240805.csv"), kArchivoPBA);
        // The folder was given without its final separator, and the export leaves it in the form
        // of Ruta(), to which file names are added directly.
        QCOMPARE(w.txtCarpetaDestino->text(), carpeta.Ruta());
        QVERIFY(!w.grdServicios->ColHidden(colResultado));
        QCOMPARE(w.grdServicios->GetText(colResultado, 1), QString("ZOL-9901-050320240805.csv"));
        QCOMPARE(w.grdServicios->Efectivo(colResultado, 1).fondo, QColor(185, 255, 185));
        const auto& mostrados = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(mostrados.size(), 1);
        QCOMPARE(mostrados[0].texto, QString("Exportación exitosa para todos los servicios seleccionados.\n\n"
                                             "Se escribió 1 archivo con 2 pasajeros."));
        QCOMPARE(w.lblCantidadServicios->text(), QString("1 de 1"));
        QCOMPARE(w.lblCantidadPasajeros->text(), QString("2"));
        QCOMPARE(mostrados[0].titulo, QString("Exportar Listas de Pasajeros PBA"));
    }

    // The departure reads as the other dates of the grid do, and the list
    // and the file still come from it: a day and month that could be read
    // either way, and a demo service of today's weeks.
    void laSalidaSeVeComoLasOtrasFechas_data()
    {
        // 05/03 is valid both as 5 March and as 3 May, so swapping day and month would pass
        // unnoticed as an error and show only as another date.
        QTest::addColumn<bool>("conocido");
        QTest::newRow("05/03, dia y mes ambiguos") << true;
        QTest::newRow("servicio de la demo") << false;
    }
    void laSalidaSeVeComoLasOtrasFechas()
    {
        QFETCH(bool, conocido);
        Cliente c;
        const QString id = conocido ? c.ServicioConocido() : ServicioConPasajeros(c);
        QVERIFY2(!id.isEmpty(), "la demo no tiene servicios de ZOL con pasajeros");
        const QString donde = " FROM Servicios WHERE ServicioId = " + id;
        // The expected texts are built by the database from the stored date, so they don't share
        // the window's own formatting.
        const QString salida = c.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha)" + donde);
        const QString nombre = c.Valor("SELECT 'ZOL-' || Servicio || '-' || strftime('%d%m%Y%H%M', Fecha) || '.csv'" + donde);
        // Counts with the rules the file follows: no annulled or returned tickets and no passes.
        const int pasajeros = c.Valor("SELECT count(*) FROM Boletos b JOIN BoletosPasajeros p ON p.Empresa = b.Empresa "
                                      "AND p.Boleto = b.Boleto WHERE b.ServicioId = " + id +
                                      " AND b.Anulado = 0 AND b.Devuelto = 0 AND p.EsAbono = 0").toInt();
        // With zero passengers an empty file would satisfy the line count below.
        QVERIFY(pasajeros > 0);
        Carpeta carpeta;
        frmListasPasajerosPBA_Exportar w;
        w.Empresa = QStringLiteral("ZOL");
        w.Conexion = c.Busqueda({id});
        QVERIFY(w.Design());
        QVERIFY(Usuario::Mostrar(&w));
        QCOMPARE(w.grdServicios->MaxRows(), 1);
        // Reads the cell again on each call, so the values compared after the export are the ones
        // the grid has by then.
        const auto celda = [&w](const char* columna) {
            return FuncionesVarias::GrillaDatoLeer(w.grdServicios, QString::fromUtf8(columna), 1).value_or(QString());
        };
        QCOMPARE(celda("FechaServicio"), salida);
        QCOMPARE(celda("FechaServicio"), celda("Fecha") + ' ' + celda("Hora"));

        QVERIFY(Usuario::ClicCelda(w.grdServicios, 1, 1));
        QVERIFY(Carpeta_(w.txtCarpetaDestino, carpeta.Ruta()));
        QVERIFY(Usuario::Pulsar(w.cmdExportar));
        QCOMPARE(Archivos(carpeta), QStringList{nombre});
        // One line per passenger, with no heading, so the line ends give the number directly.
        QCOMPARE(Pruebas::LeerArchivo(carpeta.Ruta() + nombre).count("\r\n"), pasajeros);
        if (conocido)
            QCOMPARE(Pruebas::LeerArchivo(carpeta.Ruta() + nombre), kArchivoPBA);
        QCOMPARE(celda("Resultado"), nombre);
        // Filling in the result must not rewrite the departure in another format.
        QCOMPARE(celda("FechaServicio"), salida);
    }

    void elNombreDelArchivo_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("servicio");
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("nombre");
        // A numeric company is padded to three digits, 7 to 007; letters are left alone. The date
        // arrives as yyyy-MM-dd HH:mm and goes out as ddMMyyyyHHmm.
        QTest::newRow("empresa numerica") << "7" << "1234" << "2024-03-15 22:30" << "007-1234-150320242230.csv";
        QTest::newRow("empresa de letras") << "ZOL" << "0101" << "2024-11-02 06:00" << "ZOL-0101-021120240600.csv";
        // The separators are dropped from the company and from the service, so neither can point
        // to another folder.
        QTest::newRow("sin separadores") << "../Z" << "a/b" << "2024-11-02 06:00" << ".Z-ab-021120240600.csv";
        QTest::newRow("sin saltos de línea") << "Z\nO" << "01\r01" << "2024-11-02 06:00" << "ZO-0101-021120240600.csv";
    }
    void elNombreDelArchivo()
    {
        QFETCH(QString, empresa);
        QFETCH(QString, servicio);
        QFETCH(QString, fecha);
        QFETCH(QString, nombre);
        QCOMPARE(frmListasPasajerosPBA_Exportar::NombreArchivo(empresa, servicio, fecha), nombre);
    }

    // One service without tickets, one with them and one selected but hidden
    // by the search: the summary says "algunos", the rows say why.
    void losResultadosYElResumen()
    {
        Cliente c;
        const QString conocido = c.ServicioConocido();
        const QString vacio = ServicioSinPasajeros(c);
        const QString otro = ServicioConPasajeros(c);
        Carpeta carpeta;
        frmListasPasajerosPBA_Exportar w;
        // Empresa is left unset and the file name still starts with "ZOL", so the name doesn't
        // depend on that property.
        w.Conexion = c.Busqueda({conocido, vacio, otro});
        QVERIFY(w.Design());
        QVERIFY(w.Cargar());
        QCOMPARE(w.grdServicios->MaxRows(), 3);
        for (int f = 1; f <= 3; ++f)
            w.grdServicios->SetFilaSeleccionada(f, true);
        const int filaOtro = FilaDeCodigo(w.grdServicios, "Código",
                                          c.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + otro));
        const int filaVacio = FilaDeCodigo(w.grdServicios, "Código",
                                           c.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + vacio));
        // Hidden after being selected: the selection remains on a row the user can't see, and the
        // export must pass over it. Its Res cell stays blank below, neither done nor failed.
        w.grdServicios->SetRowHidden(filaOtro, true);
        w.txtCarpetaDestino->setText(carpeta.Ruta());
        w.Exportar();
        QCOMPARE(Archivos(carpeta), QStringList({"ZOL-9901-050320240805.csv"}));
        QString res = QStringLiteral("Res"), resultado = QStringLiteral("Resultado");
        const int colRes = FuncionesVarias::GrillaBuscarColumna(w.grdServicios, res);
        const int colResultado = FuncionesVarias::GrillaBuscarColumna(w.grdServicios, resultado);
        // "X" marks the selected service that gave no file, and Resultado says why.
        QCOMPARE(w.grdServicios->GetText(colRes, filaVacio), QString("X"));
        QCOMPARE(w.grdServicios->GetText(colResultado, filaVacio), QString("El servicio no posee boletos vendidos"));
        QCOMPARE(w.grdServicios->Efectivo(colResultado, filaVacio).fondo, QColor(244, 247, 170));
        QCOMPARE(w.grdServicios->GetText(colRes, filaOtro).trimmed(), QString());
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"Exportación exitosa para algunos de los servicios seleccionados (ver columna Resultado).\n\n"
                              "Se escribió 1 archivo con 2 pasajeros."}));
        // The total counts the three selected rows, the hidden one included, so it reads 3
        // although just two were tried.
        QCOMPARE(w.lblCantidadServicios->text(), QString("1 de 3"));

        Pruebas::LimpiarGanchos();
        // Leaves the service without tickets as the one selected row. The summary then has its own
        // text for a single service, in place of "algunos".
        for (int f = 1; f <= 3; ++f)
            w.grdServicios->SetFilaSeleccionada(f, f == filaVacio);
        w.Exportar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"El servicio seleccionado no posee boletos vendidos.\n\n"
                                                          "Se escribieron 0 archivos con 0 pasajeros."}));
    }

    void lasValidacionesYLaCarpetaRecordada()
    {
        Cliente c;
        const QString id = c.ServicioConocido();
        Carpeta programa, carpeta;
        Plataforma::FijarCarpetaPrograma(programa.dir.path());
        frmListasPasajerosPBA_Exportar w;
        w.Conexion = c.Busqueda({id});
        QVERIFY(w.Design());
        QCOMPARE(w.txtCarpetaDestino->text(), QString());
        // The checks run in this order: a row selected, a folder given, the folder exists. Each
        // step below mends one of them to reach the next, and the messages are cleared in between
        // so that each comparison sees one.
        w.Exportar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Debe seleccionar algún servicio para exportar los datos."}));
        Pruebas::LimpiarGanchos();
        w.grdServicios->SetFilaSeleccionada(1, true);
        w.Exportar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Debe indicar una carpeta Destino para exportar los datos."}));
        Pruebas::LimpiarGanchos();
        // Ruta() with a name added gives a folder that does not exist; the export refuses and
        // doesn't create it.
        w.txtCarpetaDestino->setText(carpeta.Ruta() + "falta");
        w.Exportar();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"No existe la carpeta de Destino.\nIngrese una carpeta válida."}));
        QCOMPARE(Archivos(carpeta), QStringList());

        // The folder typed over two lines is kept on one; the next opening finds it.
        w.txtCarpetaDestino->setText(carpeta.dir.path() + "\n");
        // Leaving with this button is what stores the folder, without an export. The next window
        // reads it in Design, with the line break gone and the final separator added.
        w.cmdVolver->click();
        frmListasPasajerosPBA_Exportar otra;
        otra.Conexion = w.Conexion;
        QVERIFY(otra.Design());
        QCOMPARE(otra.txtCarpetaDestino->text(), carpeta.Ruta());
        // Puts the shared program folder back for the tests that run after this one.
        Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma());
    }

    // The same file read by a reader that knows quotes: one record per ticket, twelve fields each.
    void losValoresNoSeLeenComoOtrosCampos()
    {
        Cliente c;
        const QString id = c.ServicioConocido();
        PasajeroConComillas(c);
        Carpeta carpeta;
        frmListasPasajerosPBA_Exportar w;
        w.Conexion = c.Busqueda({id});
        QVERIFY(w.Design());
        w.grdServicios->SetFilaSeleccionada(1, true);
        w.txtCarpetaDestino->setText(carpeta.Ruta());
        w.Exportar();
        const QByteArray bytes = Pruebas::LeerArchivo(carpeta.Ruta() + "ZOL-9901-050320240805.csv");
        QVERIFY(!bytes.contains('"') && !bytes.contains('\t') && !bytes.contains('\x07'));
        // The literals are cut after \xf1 and \xfc because the "a" and the "e" that follow are hex
        // digits and would be read as part of the escape. The quote in the middle of the e-mail
        // becomes an apostrophe too, and the bell in the address disappears.
        QVERIFY(bytes.startsWith("7001;12;Pe\xf1""a;'Pepe Jos\xe9;a'b@correo.com;;G\xfc""emes 12;"));
        const QList<QStringList> registros = LeerConComillas(bytes);
        // Two tickets, two records: a quote left at the start of the name would have joined them
        // and changed the field counts.
        QCOMPARE(registros.size(), 2);
        for (const QStringList& r : registros)
            QCOMPARE(r.size(), 12);
    }

    void losCamposNoCorrenNiPartenLaLinea()
    {
        // Inside a value ";" becomes a comma, and CR LF becomes one space, not two. The last value
        // is empty, so the line ends in its separator and still has four fields.
        QCOMPARE(ArchivosListas::Linea({"a;b", "c\r\nd", "e\nf", ""}), QString("a,b;c d;e f;"));
        // Spaces and line ends around the path are removed.
        QCOMPARE(ArchivosListas::CarpetaEnUnaLinea(" /tmp/x\r\n"), QString("/tmp/x"));
    }
};

ZOLM_PRUEBA(PruebaExportacionCNRT)
ZOLM_PRUEBA(PruebaExportacionPBA)
#include "tst_ListasExportaciones.moc"

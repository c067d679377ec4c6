/*
 * Lists the services found by a stored search and writes one text file for each one ticked.
 * Form_Load fills the grid once the opener has set Empresa and Conexion; Exportar then walks the
 * rows and hands each ticked one to ExportarFila, which reads the trip and then its passengers
 * from the server, builds the lines in memory and writes the file last. ArchivosListas::Resumen
 * travels through that loop and gathers the files, passengers and failures for the closing
 * message. Ticks and remarks live in the grid alone and are read from it at export time.
 */
#include "frmListadoPasajerosCNRT.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "ArchivosListas.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/ArchivoIni.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmListadoPasajerosCNRTInterno {

// Grid columns, counted from 1. cabeceras in the constructor and anchos in FormatearGrilla are
// indexed by column minus 1, so a column added or moved here must be added or moved there too, and
// SetMaxCols must follow.
enum Columna { Exporta = 1, Codigo, Fecha, Hora, Observaciones };

const QString kTitulo = QStringLiteral("Exportar Listado Pasajeros CNRT - ");
const QString kCabeceraViaje = QStringLiteral(
    "fecha_inicio;fecha_fin;origen;provincia_origen;destino;provincia_destino;dominio;categoria;id_operador;observaciones");
// Eight named columns and two empty ones: the closing separators bring this line to the ten
// columns of kCabeceraViaje.
const QString kCabeceraPasajeros =
    QStringLiteral("tipo_documento;descripcion_documento;numero_documento;nombre;apellido;sexo;menor;nacionalidad;;");

// The plate written when a service has none.
QString DominioPorDefecto()
{
    return NEEDED1::LeerIni(QStringLiteral("ListasPaxCNRT"), QStringLiteral("DominioPorDefecto"), 0,
                            QStringLiteral("AAA000"), ArchivoIni::Ruta());
}

// A date and time of the list procedure as the file writes it.
QString FechaArchivo(const QString& valor)
{
    // Tries three layouts in turn. The cut to 19 characters drops a fraction of a second, so a
    // time of 14:30:00.000 is read as 14:30:00; ISO text with a T between date and time comes
    // next, then day-first text without seconds, which gets :00. Text that fits none of them is
    // returned trimmed, otherwise unchanged.
    const QString texto = valor.trimmed();
    QDateTime fecha = QDateTime::fromString(texto.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!fecha.isValid())
        fecha = QDateTime::fromString(texto, Qt::ISODate);
    if (!fecha.isValid())
        fecha = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy HH:mm"));
    return fecha.isValid() ? fecha.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : texto;
}

// A remark as it may be typed: on one line and without the separator.
QString ObservacionPermitida(const QString& texto)
{
    QString limpio = texto;
    // "a;b", a CR LF and "c" become "ab c": the CR goes without trace and the LF leaves one space,
    // so a Windows line break does not leave two.
    limpio.remove(u';').remove(u'\r').replace(u'\n', u' ');
    return limpio;
}

} // namespace frmListadoPasajerosCNRTInterno
} // namespace

frmListadoPasajerosCNRT::frmListadoPasajerosCNRT(QWidget* padre)
    : ExportacionListas(padre, QStringLiteral("Exportacion Listado Pasajeros CNRT"))
{
    namespace I = frmListadoPasajerosCNRTInterno;
    grdServicios = Control<vaSpread>("grdServicios");
    chkExportaTodos = Control<QCheckBox>("chkExportaTodos", QStringLiteral("Exportar Todos"));
    txtCarpetaSalida = Control<QLineEdit>("txtCarpetaSalida");
    CrearRuta(QStringLiteral("..."));
    cmdRuta->setMaximumWidth(cmdRuta->fontMetrics().horizontalAdvance(QStringLiteral("......")) + 16);
    CrearAvance();

    grdServicios->SetMaxCols(5);
    grdServicios->SetMaxRows(0);
    const char* const cabeceras[] = {"Exporta", "Codigo", "Fecha", "Hora", "Observaciones"};
    for (int c = I::Exporta; c <= I::Observaciones; ++c)
        grdServicios->SetText(c, 0, QLatin1String(cabeceras[c - 1]));
    ClsAplicacion::ConfigurarColumnaCheck(grdServicios, I::Exporta);
    grdServicios->Celdas(I::Observaciones, -1, I::Observaciones, -1).SetTypeMaxEditLen(200);

    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Control(grdServicios).Estira(1),
        F::Fila({chkExportaTodos, F::Estirar()}),
        F::Fila({"Carpeta destino", F::Control(txtCarpetaSalida).Estira(1), cmdRuta}),
        Avance(),
        F::Botones({}, {cmdExportar, cmdVolver}),
    }));
    resize(FuncionesVarias::TwipsAPixeles(11000, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(7200, this, Qt::Vertical));

    connect(chkExportaTodos, &QCheckBox::clicked, this, &frmListadoPasajerosCNRT::chkExportaTodos_Click);
    connect(cmdRuta, &QPushButton::clicked, this, &frmListadoPasajerosCNRT::cmdRuta_Click);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The remark goes into the file: it takes neither the separator nor a line break.
    connect(grdServicios, &vaSpread::Change, this, [this](int col, int fila) {
        // Row 0 is the headings and the other columns are not typed remarks. The text is written
        // back only if cleaning changed it; cleaned text passes a second time unaltered, so a
        // Change raised by SetText itself would end there.
        if (col != I::Observaciones || fila < 1)
            return;
        const QString texto = grdServicios->GetText(col, fila);
        const QString permitido = I::ObservacionPermitida(texto);
        if (permitido != texto)
            grdServicios->SetText(col, fila, permitido);
    });
    NoSonCambios({this});
}

bool frmListadoPasajerosCNRT::Form_Load()
{
    // Empresa and Conexion are set by the opener after construction, so the title and the query
    // wait until here. The grid is filled before it is formatted because the column widths depend
    // on the texts loaded.
    setWindowTitle(frmListadoPasajerosCNRTInterno::kTitulo + Empresa);
    CargarServicios();
    FormatearGrilla();
    return true;
}

void frmListadoPasajerosCNRT::CargarServicios()
{
    namespace I = frmListadoPasajerosCNRTInterno;
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    // Emptied first, so a failed query leaves no rows of an earlier load. Exporta and
    // Observaciones are not filled: a row starts unticked, as Exportar takes only the text "1" for
    // a tick.
    grdServicios->SetMaxRows(0);
    if (!app.ConsultarSQL(Llamada(QStringLiteral("Servicios_Grilla_TmpLeer6")).Entero(Conexion)))
        return;
    const int filas = app.cantidad();
    grdServicios->SetMaxRows(filas);
    app.MoveFirst();
    for (int i = 1; i <= filas; ++i, app.MoveNext()) {
        grdServicios->SetText(I::Codigo, i, app.Campo(QStringLiteral("Codigo")));
        grdServicios->SetText(I::Fecha, i, app.Campo(QStringLiteral("Fecha")));
        grdServicios->SetText(I::Hora, i, app.Campo(QStringLiteral("Hora")));
    }
}

void frmListadoPasajerosCNRT::FormatearGrilla()
{
    namespace I = frmListadoPasajerosCNRTInterno;
    const double anchos[] = {5, 6, 9, 5, 40};
    // The figures in anchos are minimums: a Codigo column whose widest text measures 8 gets 9, one
    // whose text measures 3 keeps 6.
    for (int c = I::Exporta; c <= I::Observaciones; ++c)
        grdServicios->SetColWidth(c, std::max(anchos[c - 1], grdServicios->MaxTextColWidth(c) + 1));
    // ExportarFila asks the server for a service by the texts of these three columns, so they must
    // stay as loaded; the tick and the remark remain editable.
    grdServicios->Celdas(I::Codigo, 1, I::Hora, -1).SetLock(true);
}

void frmListadoPasajerosCNRT::chkExportaTodos_Click()
{
    const QString valor = chkExportaTodos->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    for (int f = 1; f <= grdServicios->MaxRows(); ++f)
        grdServicios->SetText(frmListadoPasajerosCNRTInterno::Exporta, f, valor);
}

void frmListadoPasajerosCNRT::cmdRuta_Click()
{
    const QString carpeta = ArchivosListas::ElegirCarpeta(this, QStringLiteral("Seleccione una carpeta destino"),
                                                          txtCarpetaSalida->text());
    if (!carpeta.isEmpty())
        txtCarpetaSalida->setText(carpeta);
}

QString frmListadoPasajerosCNRT::NombreArchivo(int fila, const QString& servicio, const QDateTime& salida)
{
    // The row number is padded to at least three digits, so row 7 gives 007 and row 1000 stays
    // 1000. It also keeps apart two rows with the same service and departure. ParteDeNombre is
    // applied to the code alone, the other parts being digits.
    return QStringLiteral("%1_%2_%3.csv")
        .arg(fila, 3, 10, QLatin1Char('0'))
        .arg(ArchivosListas::ParteDeNombre(servicio.trimmed()), salida.toString(QStringLiteral("ddMMyyyyHHmm")));
}

void frmListadoPasajerosCNRT::Exportar()
{
    if (txtCarpetaSalida->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Seleccione una carpeta destino"));
        return;
    }
    // The bar runs over grid rows, not ticked ones: with rows 2 and 5 ticked out of 10 it jumps to
    // 2 and then to 5. An empty grid still gets a maximum of 1, not 0.
    BarServicios->setMaximum(std::max(1, grdServicios->MaxRows()));
    int marcados = 0;
    for (int r = 1; r <= grdServicios->MaxRows(); ++r)
        marcados += grdServicios->GetText(frmListadoPasajerosCNRTInterno::Exporta, r) == u"1";
    ArchivosListas::Resumen resumen;
    MostrarCantidades(resumen, marcados);
    for (int r = 1; r <= grdServicios->MaxRows(); ++r) {
        if (grdServicios->GetText(frmListadoPasajerosCNRTInterno::Exporta, r) != u"1")
            continue;
        const bool sigue = ExportarFila(r, resumen);
        MostrarCantidades(resumen, marcados);
        if (!sigue)
            break;
        BarServicios->setValue(r);
    }
    BarServicios->setValue(0);
    BarPasajeros->setValue(0);
    Plataforma::MsgBox(resumen.Texto(), resumen.fallidos.isEmpty() ? vb::vbInformation : vb::vbExclamation, windowTitle(), this);
}

bool frmListadoPasajerosCNRT::ExportarFila(int r, ArchivosListas::Resumen& resumen)
{
    namespace I = frmListadoPasajerosCNRTInterno;
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    const QString codigo = grdServicios->GetText(I::Codigo, r).trimmed();
    const QString hora = grdServicios->GetText(I::Hora, r).trimmed();
    // The grid holds the day first and the procedure is sent the month first, so the date is
    // parsed and written again rather than passed as text.
    const QDate dia = QDate::fromString(grdServicios->GetText(I::Fecha, r).trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDateTime salida(dia, QTime::fromString(hora, QStringLiteral("HH:mm")));
    const Llamada llamada = Llamada(QStringLiteral("Lista_Pasajeros_CNRT"))
                                .Texto(Empresa.left(3))
                                .Texto(codigo)
                                .Texto(dia.toString(QStringLiteral("MM/dd/yyyy")) + u' ' + hora);
    const QString servicio = QStringLiteral("El servicio ") + codigo + QStringLiteral(" del ")
                           + salida.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!app.ConsultarSQLMR(false, llamada, false)) {
        app.ConsultarSQL(Sentencia::Pendiente());
        resumen.fallidos << servicio + QStringLiteral(": no se encontraron los datos del viaje");
        return true;
    }
    const QString nombre = NombreArchivo(r, codigo, salida);
    const QString ruta = ArchivosListas::ConSeparador(txtCarpetaSalida->text().trimmed()) + nombre;
    // A failure of this service only lets the next ones follow; one of the
    // folder or the answer ends the export.
    const auto fallo = [&](const QString& causa, bool sigue) {
        resumen.fallidos << servicio + QStringLiteral(" (") + nombre + QStringLiteral("): ") + causa;
        return sigue;
    };

    QString dominio = app.Campo(QStringLiteral("dominio"));
    if (dominio.trimmed().isEmpty())
        dominio = I::DominioPorDefecto();
    const QString clase = app.Campo(QStringLiteral("claseModalidad"));
    // Copied out while app still stands on the trip's result; the ConsultarSQLMR below moves it to
    // the passengers. The order must follow kCabeceraViaje, name by name.
    const QStringList viaje = {I::FechaArchivo(app.Campo(QStringLiteral("fechainicio"))),
                               I::FechaArchivo(app.Campo(QStringLiteral("fechafin"))),
                               app.Campo(QStringLiteral("origen")), app.Campo(QStringLiteral("provinciaorigen")),
                               app.Campo(QStringLiteral("destino")), app.Campo(QStringLiteral("provinciadestino")),
                               dominio, app.Campo(QStringLiteral("categoria")), app.Campo(QStringLiteral("idoperador")),
                               grdServicios->GetText(I::Observaciones, r)};
    // What the file's code page cannot hold refuses this service's file, once its answer is read.
    QString fuera = ArchivosListas::FueraDelArchivo(QStringList(viaje) << clase);
    if (!fuera.isEmpty())
        fuera = QStringLiteral("en los datos del viaje, ") + fuera;
    QStringList lineas = {
        QStringLiteral("clase_modalidad"), ArchivosListas::Campo(clase), I::kCabeceraViaje, ArchivosListas::Linea(viaje),
        QStringLiteral("pasajeros_ini"),   I::kCabeceraPasajeros,
    };
    if (!app.HayMasResultados(false))
        return fallo(QStringLiteral("la respuesta del servidor no trae los pasajeros del servicio"), false);
    app.ConsultarSQLMR(true, Sentencia::Pendiente(), false);
    const int pasajeros = app.cantidad();
    // Without passengers the bar keeps its earlier maximum, which is at least 1, and the file is
    // still built with both headers and its closing line.
    if (pasajeros > 0)
        BarPasajeros->setMaximum(pasajeros);
    app.MoveFirst();
    for (int i = 1; i <= pasajeros; ++i, app.MoveNext()) {
        const auto recortado = [&app](const char* columna) { return app.Campo(QLatin1String(columna)).trimmed(); };
        const QStringList campos = {recortado("pasajeros_tipoDocumento"), recortado("pasajeros_descripcionDocumento"),
                                    recortado("pasajeros_numeroDocumento"), recortado("pasajeros_nombre"),
                                    recortado("pasajeros_apellido"), recortado("pasajeros_sexo"),
                                    app.Campo(QStringLiteral("pasajeros_menor")), recortado("pasajeros_nacionalidad")};
        // Only the first problem found is kept, the trip's before any passenger's, and the loop
        // goes on to the last row. Indexes 4, 3 and 2 are surname, first name and document number.
        if (const QString caracter = ArchivosListas::FueraDelArchivo(campos); !caracter.isEmpty() && fuera.isEmpty())
            fuera = ArchivosListas::Pasajero(campos[4], campos[3], campos[2]) + QStringLiteral(": ") + caracter;
        lineas << ArchivosListas::Linea(campos);
        BarPasajeros->setValue(i);
    }
    if (!fuera.isEmpty())
        return fallo(fuera, true);
    lineas << QStringLiteral("pasajeros_fin");
    QString causa;
    if (!ArchivosListas::Escribir(ruta, lineas, &causa))
        return fallo(causa, false);
    // Counted only once the file is written, so the passengers of a refused service are not in the
    // total.
    ++resumen.archivos;
    resumen.pasajeros += pasajeros;
    return true;
}

ZOLM_VENTANA(frmListadoPasajerosCNRT)

#include "moc_frmListadoPasajerosCNRT.cpp"

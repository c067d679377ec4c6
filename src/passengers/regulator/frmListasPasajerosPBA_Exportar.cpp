/*
 * Writes one CSV file of passengers for each selected service into a folder the user chooses.
 * Design loads the services, finds the grid columns by their headings and recalls the last folder;
 * the other methods reach cells through Texto and Poner with those column numbers. Exportar checks
 * the selection and the folder, then queries, builds and writes service by service, leaving a text
 * in Resultado and a one-letter code in Res. MostrarResultados turns these codes into colours and
 * closes with a summary. The folder is remembered when the window is left with "Volver".
 */
#include "frmListasPasajerosPBA_Exportar.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include "ArchivosListas.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/SalidaCampo.h"
#include "platform/vaSpread.h"
#include "ui/ArchivoIni.h"
#include "ui/ConfiguracionPC.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmListasPasajerosPBA_ExportarInterno {

const QString kSeccion = QStringLiteral("ListasPaxPBA");
const QString kClave = QStringLiteral("CarpetaDestino");
const QString kSinBoletos = QStringLiteral("El servicio no posee boletos vendidos");
// Indexed by the Columna values, so the order here has to match that enumeration. The texts are
// the headings the server returns, and a changed heading makes its column count as absent.
const char* const kCabeceras[] = {"Empresa", "Código", "Fecha", "Hora", "Fecha Llegada", "FechaServicio",
                                  "Ori", "Des", "T.Serv. Legal", "Resultado", "Res"};

QString NoExisteCarpeta()
{
    return QStringLiteral("No existe la carpeta de Destino.") + u'\n' + QStringLiteral("Ingrese una carpeta válida.");
}

// Reads a departure in any of the forms the grid may hold. The order decides ambiguous dates:
// "03/04/2024 10:00" is 3 April because day first is tried before month first, while "04/25/2024
// 10:00" fails as day first and is read as 25 April.
QDateTime LeerFechaServicio(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const QString& formato : {QStringLiteral("yyyy-MM-dd HH:mm"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                   QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("MM/dd/yyyy HH:mm")}) {
        // The text is cut to the length of the format, so a longer tail does no harm: "2024-03-05
        // 14:30:45" already matches the first format as 14:30.
        const QDateTime fecha = QDateTime::fromString(t.left(formato.size()), formato);
        if (fecha.isValid())
            return fecha;
    }
    // Last resort; the result is invalid when this fails too, and callers must test isValid().
    return QDateTime::fromString(t, Qt::ISODate);
}

} // namespace frmListasPasajerosPBA_ExportarInterno
} // namespace

frmListasPasajerosPBA_Exportar::frmListasPasajerosPBA_Exportar(QWidget* padre)
    : ExportacionListas(padre, QStringLiteral("Exportar Listas de Pasajeros PBA"))
{
    auto* fraServicios = Control<QGroupBox>("fraServicios", QStringLiteral("Servicios"));
    grdServicios = Control<vaSpread>("grdServicios");
    grdServicios->SetMaxRows(0);
    grdServicios->SetMaxCols(0);
    chkExportaTodos = Control<QCheckBox>("chkExportaTodos", QStringLiteral("Exportar &Todos"));
    auto* panBusqueda = Control<QWidget>("panBusqueda");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    auto* fraExportar = Control<QGroupBox>("fraExportar");
    txtCarpetaDestino = Control<QLineEdit>("txtCarpetaDestino");
    // These two calls come before the layout, which places cmdRuta and the progress area.
    CrearRuta(QStringLiteral("&Abrir"));
    CrearAvance();

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(0));
    F::Poner(this, F::Columna({
        F::Marco(fraServicios, F::Columna({
            F::Control(grdServicios).Estira(1),
            F::Fila({chkExportaTodos, F::Control(panBusqueda).Estira(1), cmdCopiarAlPortapapeles}),
        })).Estira(1),
        F::Marco(fraExportar, F::Columna({
            F::Fila({"&Destino", F::Control(txtCarpetaDestino).Estira(1), cmdRuta}),
            Avance(),
        })),
        F::Botones({}, {cmdExportar, cmdVolver}),
    }));
    resize(FuncionesVarias::TwipsAPixeles(13500, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(8000, this, Qt::Vertical));

    m_busqueda.Enlazar(grdServicios);
    connect(grdServicios, &vaSpread::Click, this, [this] { DesmarcarTodosSiFalta(); });
    // Connected to clicked, which only the user triggers, and not to toggled. When
    // DesmarcarTodosSiFalta unchecks the box in code, the remaining selection is therefore left as
    // it is.
    connect(chkExportaTodos, &QCheckBox::clicked, this, &frmListasPasajerosPBA_Exportar::chkExportaTodos_Click);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdServicios, false); });
    connect(cmdRuta, &QPushButton::clicked, this, &frmListasPasajerosPBA_Exportar::cmdRuta_Click);
    // The folder is stored and the change declared saved before close(), so closing finds nothing
    // pending.
    connect(cmdVolver, &QPushButton::clicked, this, [this] {
        GuardarCarpetaDestino();
        CambiosGuardados();
        close();
    });
    // The folder is kept by "Volver", which is no cancel; the rest chooses what to export.
    NoSonCambios({this});
    VigilarCambios({txtCarpetaDestino});
    Plataforma::SalidaCampo::GuardaAlSalir(cmdVolver);
}

// The search, on column 2, is prepared before the rows are loaded.
bool frmListasPasajerosPBA_Exportar::Design()
{
    m_busqueda.SetGrilla(grdServicios);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(2);
    CargarServicios();
    LeerCarpetaDestino();
    return true;
}

void frmListasPasajerosPBA_Exportar::CargarServicios()
{
    NEEDED1::Aplicacion->CargarSQL(
        grdServicios, Llamada(QStringLiteral("Servicios_ListaPasajerosPBA_Exportar")).Texto(Conexion), false, false);
    // The columns have to be located after each load and before formatting, which relies on m_col.
    BuscarColumnas();
    FormatearGrilla();
    // Focus is requested only when the grid can take it.
    if (grdServicios->isEnabled() && grdServicios->isVisible())
        grdServicios->setFocus();
}

void frmListasPasajerosPBA_Exportar::BuscarColumnas()
{
    for (int c = 0; c < CantidadColumnas; ++c) {
        QString nombre = QString::fromUtf8(frmListasPasajerosPBA_ExportarInterno::kCabeceras[c]);
        // A result of 0 or less is treated everywhere as "no such column".
        m_col[c] = FuncionesVarias::GrillaBuscarColumna(grdServicios, nombre);
    }
}

// Prepares the grid for choosing several rows, starts with none selected, and lays out those
// columns that were found. Departure dates are rewritten day first; LeerFechaServicio tries that
// form before month first, so the export reads back the same date. A date that cannot be read
// keeps its text.
void frmListasPasajerosPBA_Exportar::FormatearGrilla()
{
    vaSpread* g = grdServicios;
    g->SetOperationMode(ModoOperacion::SeleccionExtendida);
    g->SetSelectBlockOptions(0);
    g->SetActiveCell(1, 1);
    // The active cell is not a choice: no row starts selected.
    for (int f = 1; f <= g->MaxRows(); ++f)
        g->SetFilaSeleccionada(f, false);
    // Formats one column and does nothing if the query did not return it.
    const auto columna = [&](Columna c, double ancho, bool centrada, bool azul = false) {
        if (m_col[c] <= 0)
            return;
        auto celdas = g->Celdas(m_col[c], -1, m_col[c], -1);
        if (centrada)
            celdas.SetTypeHAlign(AlineacionH::Centro);
        if (azul)
            celdas.SetForeColor(QColor(0, 0, 255));
        // The width is a minimum: a column that is already wider keeps its width.
        g->SetColWidth(m_col[c], std::max(ancho, g->ColWidth(m_col[c])));
    };
    columna(Codigo, 6, true);
    columna(Fecha, 9, true);
    columna(Hora, 6, true, true);
    if (m_col[Hora] > 0)
        g->Celdas(m_col[Hora], -1, m_col[Hora], -1).SetFontBold(true);
    columna(FechaLlegada, 13, false);
    columna(Ori, 5, true, true);
    columna(Des, 5, true, true);
    columna(TServLegal, 14, false);
    // Nothing to show before an export; MostrarResultados reveals the column.
    if (m_col[Resultado] > 0)
        g->SetColHidden(m_col[Resultado], true);
    // The departure reads as the other dates do; the export reads it back.
    if (m_col[FechaServicio] > 0)
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (const QDateTime salida = frmListasPasajerosPBA_ExportarInterno::LeerFechaServicio(Texto(FechaServicio, f));
                salida.isValid())
                Poner(FechaServicio, f, salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

// A path that names a plain file is refused as well as one that does not exist.
bool frmListasPasajerosPBA_Exportar::ExisteDirectorio(const QString& carpeta)
{
    return !carpeta.isEmpty() && QFileInfo(carpeta).isDir();
}

// A remembered folder that is gone, such as one on a removed drive, leaves the box empty instead
// of offering a path that would fail on export.
void frmListasPasajerosPBA_Exportar::LeerCarpetaDestino()
{
    namespace I = frmListasPasajerosPBA_ExportarInterno;
    const QString carpeta = ArchivosListas::CarpetaEnUnaLinea(
        NEEDED1::LeerIni(I::kSeccion, I::kClave, 100, QString(), ArchivoIni::Ruta()));
    txtCarpetaDestino->setText(ExisteDirectorio(carpeta) ? ArchivosListas::ConSeparador(carpeta) : QString());
}

// An empty box is not written, so the folder stored earlier survives. Existence is not tested here
// but when the value is read back.
void frmListasPasajerosPBA_Exportar::GuardarCarpetaDestino()
{
    namespace I = frmListasPasajerosPBA_ExportarInterno;
    const QString carpeta = ArchivosListas::CarpetaEnUnaLinea(txtCarpetaDestino->text());
    if (!carpeta.isEmpty())
        ConfiguracionPC::EscribirIni(I::kSeccion, I::kClave, carpeta, ArchivoIni::Ruta());
}

// Checks the typed folder, tells the user what is wrong and puts the focus on the box. The
// parameter sets whether an empty box is an error: it is for the export, but not for the folder
// picker, which exists to fill it.
bool frmListasPasajerosPBA_Exportar::CarpetaValida(bool vaciaEsError)
{
    namespace I = frmListasPasajerosPBA_ExportarInterno;
    const QString carpeta = ArchivosListas::CarpetaEnUnaLinea(txtCarpetaDestino->text());
    QString mensaje;
    if (carpeta.isEmpty() && vaciaEsError)
        mensaje = QStringLiteral("Debe indicar una carpeta Destino para exportar los datos.");
    else if (!carpeta.isEmpty() && !ExisteDirectorio(carpeta))
        mensaje = I::NoExisteCarpeta();
    if (mensaje.isEmpty())
        return true;
    FuncionesVarias::MostrarMensaje(mensaje);
    if (txtCarpetaDestino->isEnabled())
        txtCarpetaDestino->setFocus();
    return false;
}

// A typed folder that does not exist has to be corrected or cleared before the picker opens, as it
// is handed over as the starting folder.
void frmListasPasajerosPBA_Exportar::cmdRuta_Click()
{
    if (!CarpetaValida(false))
        return;
    const QString carpeta = ArchivosListas::ElegirCarpeta(this, QStringLiteral("Seleccione una carpeta Destino"),
                                                          ArchivosListas::CarpetaEnUnaLinea(txtCarpetaDestino->text()));
    // A blank answer leaves both the box and the change mark untouched.
    if (!carpeta.trimmed().isEmpty()) {
        txtCarpetaDestino->setText(carpeta);
        MarcarCambio();
    }
}

// Selects or deselects the visible rows only; rows hidden by the search keep their state.
void frmListasPasajerosPBA_Exportar::chkExportaTodos_Click()
{
    for (int f = 1; f <= grdServicios->MaxRows(); ++f)
        if (!grdServicios->RowHidden(f))
            grdServicios->SetFilaSeleccionada(f, chkExportaTodos->isChecked());
}

// Only ever unchecks the box. Selecting the last missing row by hand does not check it, and hidden
// rows are not considered.
void frmListasPasajerosPBA_Exportar::DesmarcarTodosSiFalta()
{
    for (int f = 1; f <= grdServicios->MaxRows(); ++f) {
        if (!grdServicios->RowHidden(f) && !grdServicios->FilaSeleccionada(f)) {
            chkExportaTodos->setChecked(false);
            return;
        }
    }
}

// An absent column reads as empty text, so callers need no check of their own.
QString frmListasPasajerosPBA_Exportar::Texto(Columna c, int fila) const
{
    return m_col[c] > 0 ? grdServicios->GetText(m_col[c], fila) : QString();
}

// Writing to an absent column does nothing, which lets the export report results without testing
// for the columns.
void frmListasPasajerosPBA_Exportar::Poner(Columna c, int fila, const QString& texto)
{
    if (m_col[c] > 0)
        grdServicios->SetText(m_col[c], fila, texto);
}

// Builds company, service and departure joined by hyphens. Company "7", service "ABC" and
// 05/03/2024 14:30 give "007-", the service as ParteDeNombre returns it, and "-050320241430.csv".
QString frmListasPasajerosPBA_Exportar::NombreArchivo(const QString& empresa, const QString& servicio,
                                                      const QString& fechaServicio)
{
    bool numerica = false;
    const int codigo = empresa.trimmed().toInt(&numerica);
    // A numeric company is padded to three digits and a longer one is not cut: "7" becomes "007",
    // "1234" stays. Text and negative numbers go through ParteDeNombre instead.
    const QString parteEmpresa = numerica && codigo >= 0 ? QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0'))
                                                         : ArchivosListas::ParteDeNombre(empresa.trimmed());
    const QDateTime salida = frmListasPasajerosPBA_ExportarInterno::LeerFechaServicio(fechaServicio);
    // An unreadable date still gives a name, made from its own text.
    const QString parteFecha = salida.isValid() ? salida.toString(QStringLiteral("ddMMyyyyHHmm"))
                                                : ArchivosListas::ParteDeNombre(fechaServicio.trimmed());
    return parteEmpresa + u'-' + ArchivosListas::ParteDeNombre(servicio.trimmed()) + u'-' + parteFecha +
           QStringLiteral(".csv");
}

// Exports the selected visible rows one after another. Rows end as "E" (file written), "X" (no
// tickets) or "F" (a value that the file cannot hold). "X" and "F" let the run go on, while a
// failed write stops it.
void frmListasPasajerosPBA_Exportar::Exportar()
{
    namespace I = frmListasPasajerosPBA_ExportarInterno;
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    const int n = int(grdServicios->FilasSeleccionadas().size());
    if (n == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para exportar los datos."));
        return;
    }
    if (!CarpetaValida(true))
        return;
    // The separator at the end is needed because the path is formed by plain joining, carpeta +
    // nombre. The box is updated to show the same form.
    const QString carpeta = ArchivosListas::ConSeparador(ArchivosListas::CarpetaEnUnaLinea(txtCarpetaDestino->text()));
    txtCarpetaDestino->setText(carpeta);
    BarServicios->setValue(0);
    BarPasajeros->setValue(0);
    BarServicios->setMaximum(n);
    int j = 0;
    ArchivosListas::Resumen resumen;
    MostrarCantidades(resumen, n);
    for (int r = 1; r <= grdServicios->MaxRows(); ++r) {
        if (!grdServicios->FilaSeleccionada(r) || grdServicios->RowHidden(r))
            continue;
        // Advances once for each service, before its query, and is capped at the bar's maximum.
        BarServicios->setValue(std::min(n, BarServicios->value() + 1));
        const QString empresa = Texto(Empresa_, r), codigo = Texto(Codigo, r), fecha = Texto(FechaServicio, r);
        const QString nombre = NombreArchivo(empresa, codigo, fecha);
        // The departure goes as every date argument does, whatever form the grid shows it in.
        const QDateTime salida = I::LeerFechaServicio(fecha);
        // The arguments are added in the order the procedure takes them: company, service,
        // departure. The departure is sent as its grid text only when it cannot be read as a date.
        Llamada lista = Llamada(QStringLiteral("Lista_Pasajeros_PBA")).Texto(empresa).Texto(codigo);
        if (salida.isValid())
            lista.FechaHora(salida);
        else
            lista.Texto(fecha);
        if (!app.ConsultarSQL(lista)) {
            Poner(Resultado, r, I::kSinBoletos);
            Poner(Res, r, QStringLiteral("X"));
            continue;
        }
        const int filas = app.cantidad();
        // At least 1, since a QProgressBar whose minimum and maximum are both 0 shows a busy
        // animation instead of progress.
        BarPasajeros->setMaximum(std::max(1, filas));
        QStringList lineas;
        // Describes the first value that does not fit in the file; empty means that the service
        // can be written.
        QString fuera;
        app.MoveFirst();
        // The rows are read through the application's current query, so no other query may run on
        // it before this loop ends.
        for (int i = 1; i <= filas; ++i, app.MoveNext()) {
            // The order of the names below is the column order of the file. Positions 2, 3 and 8
            // are also used to name a passenger in a refusal (Apellido, Nombre, NumDocumento), so
            // a change to the list must adjust them too.
            QStringList campos;
            for (const char* columna : {"Boleto", "Butaca", "Apellido", "Nombre", "Email", "Telefono", "Domicilio",
                                        "TipoDocumento", "NumDocumento", "Sexo", "Nacionalidad", "Menor"})
                campos << app.Campo(QLatin1String(columna)).trimmed();
            if (const QString caracter = ArchivosListas::FueraDelArchivo(campos); !caracter.isEmpty() && fuera.isEmpty())
                fuera = ArchivosListas::Pasajero(campos[2], campos[3], campos[8]) + QStringLiteral(": ") + caracter;
            // Lines are gathered in memory and written only after the last passenger has been
            // checked, so a refused service leaves no partial file.
            lineas << ArchivosListas::Linea(campos);
            BarPasajeros->setValue(i);
        }
        // A value the file's code page cannot hold refuses this service's file; the others follow.
        if (!fuera.isEmpty()) {
            const QString motivo = QStringLiteral("No se exportó: ") + fuera;
            Poner(Resultado, r, motivo);
            Poner(Res, r, QStringLiteral("F"));
            resumen.fallidos << QStringLiteral("El servicio ") + codigo.trimmed() + QStringLiteral(" (") + nombre
                                    + QStringLiteral("): ") + fuera;
            BarPasajeros->setValue(0);
            continue;
        }
        // Counts the services that reach the writing step. As a failed write leaves the method, by
        // the end j is the number of files written.
        ++j;
        QString causa;
        bool sinPermiso = false;
        // A failure here ends the whole run: the later services are not tried, files written
        // before stay in the folder, and no final summary appears. The permission case gets its
        // own message, asking the user to close the file.
        if (!ArchivosListas::Escribir(carpeta + nombre, lineas, &causa, &sinPermiso)) {
            BarServicios->setValue(0);
            BarPasajeros->setValue(0);
            FuncionesVarias::MostrarMensaje(
                sinPermiso ? QStringLiteral("La acción no se puede completar porque tiene abierto el archivo ") + nombre +
                                 u'\n' + QStringLiteral("Cierre el archivo e intente nuevamente.")
                           : QStringLiteral("Error: ") + causa);
            return;
        }
        Poner(Resultado, r, nombre);
        Poner(Res, r, QStringLiteral("E"));
        // The totals grow only after a successful write, so the counts on screen cover finished
        // files.
        ++resumen.archivos;
        resumen.pasajeros += filas;
        MostrarCantidades(resumen, n);
        BarPasajeros->setValue(0);
    }
    BarServicios->setValue(0);
    BarPasajeros->setValue(0);
    MostrarCantidades(resumen, n);
    MostrarResultados(j, n, resumen);
}

// Reveals and colours the Resultado column, then reports the outcome. j is the number of files
// written and n the number of services selected.
void frmListasPasajerosPBA_Exportar::MostrarResultados(int j, int n, const ArchivosListas::Resumen& resumen)
{
    vaSpread* g = grdServicios;
    const int col = m_col[Resultado];
    if (col > 0) {
        g->SetColHidden(col, false);
        // Wide enough for the longest text plus a margin of 1, but never below 24.
        g->SetColWidth(col, std::max(24.0, g->MaxTextColWidth(col) + 1));
        for (int r = 1; r <= g->MaxRows(); ++r) {
            const QString res = Texto(Res, r).trimmed();
            // Green for a written file and yellow for a service without tickets; other codes, "F"
            // included, and rows with no code are white.
            const QColor fondo = res == u"E" ? QColor(185, 255, 185) : res == u"X" ? QColor(244, 247, 170) : QColor(Qt::white);
            g->Celda(col, r).SetBackColor(fondo);
        }
        // The frame runs from row 1 to the last row, so an empty grid has nothing to draw it on.
        if (g->MaxRows() > 0) {
            g->Celdas(col, 1, col, g->MaxRows()).SetCellBorder(LadoBorde::Izquierdo | LadoBorde::Derecho, Qt::black,
                                                               EstiloBorde::Solido);
            g->Celdas(1, g->MaxRows(), g->MaxCols(), g->MaxRows())
                .SetCellBorder(LadoBorde::Inferior, Qt::black, EstiloBorde::Solido);
        }
    }
    // With 5 services selected, one without tickets and one refused, j is 3 and the message speaks
    // of some services; with j equal to n it speaks of all.
    QString mensaje;
    if (j == 0)
        mensaje = n == 1 ? QStringLiteral("El servicio seleccionado no posee boletos vendidos.")
                         : QStringLiteral("Los servicios seleccionados no poseen boletos vendidos.");
    else if (j < n)
        mensaje = QStringLiteral(
            "Exportación exitosa para algunos de los servicios seleccionados (ver columna Resultado).");
    else
        mensaje = QStringLiteral("Exportación exitosa para todos los servicios seleccionados.");
    // The summary follows the general message, and a refused service changes the icon from
    // information to warning even when other files were written.
    Plataforma::MsgBox(mensaje + QStringLiteral("\n\n") + resumen.Texto(),
                       resumen.fallidos.isEmpty() ? vb::vbInformation : vb::vbExclamation, windowTitle(), this);
}

ZOLM_VENTANA(frmListasPasajerosPBA_Exportar)

#include "moc_frmListasPasajerosPBA_Exportar.cpp"

/*
 * Edits the passenger list of one service in a grid, with a row per seat when the seat count is
 * known, then stores and prints it. CargarListado fills the rows and the code lists from one call
 * with several result sets; from there the grid holds the working data, and its row colours carry
 * state that saving depends on. Editing, moving and taking off change the grid alone, and nothing
 * is stored until GrabarListado sends the whole list; printing saves first and loads the list
 * again afterwards. Drop-down cells show descriptions, which become codes only when saving.
 */
#include "frmServiciosFueraLineaPasajeros.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "passengers/international/CabeceraPasajeros.h"
#include "passengers/international/frmPaises.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosFueraLineaPasajerosInterno {

// The columns that belong to the person and travel along in MoverPasajero; Butaca and Item are
// absent because they stay with the row. A new personal column must be added here and to the
// arguments in GrabarListado, or it would be left behind on a move or not be saved.
const char* const kPasajero[] = {"Nombre", "FechaNacimiento", "Nacionalidad", "Ocupacion", "Sexo",
                                 "TipoDoc", "NroDoc", "PaisResidencia", "EstadoCivil", "Telefono"};
// The empty first item of a drop-down (the grid's lists skip empty items).
const QString kVacio = QStringLiteral(" ");

// Reads day-first dates only, with slashes or dashes; the last format also takes single digits, so
// "5/3/1980" is 5 March. Anything else gives an invalid date, which the callers test.
QDate LeerFecha(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const QString& formato : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("dd-MM-yyyy"), QStringLiteral("d/M/yyyy")}) {
        const QDate d = QDate::fromString(t, formato);
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace frmServiciosFueraLineaPasajerosInterno
} // namespace

const QColor frmServiciosFueraLineaPasajeros::kEditado(192, 255, 255);
const QColor frmServiciosFueraLineaPasajeros::kQuitado(255, 0, 0);

// The search starts at 1, so the first entry of the list never matches; with equal descriptions
// the earlier one wins. A text that is not in the list gives an empty code.
QString frmServiciosFueraLineaPasajeros::ListaCodigos::CodigoDe(const QString& descripcion) const
{
    const QString d = descripcion.trimmed();
    if (d.isEmpty())
        return QString();
    const qsizetype i = Descripciones.indexOf(d, 1);
    return i > 0 ? Codigos[i] : QString();
}

QString frmServiciosFueraLineaPasajeros::ListaCodigos::DescripcionDe(const QString& codigo) const
{
    for (qsizetype i = 1; i < Codigos.size(); ++i)
        if (Codigos[i] == codigo)
            return Descripciones[i];
    return QString();
}

frmServiciosFueraLineaPasajeros::frmServiciosFueraLineaPasajeros(QWidget* padre)
    : ListaPasajeros(padre, QStringLiteral("Fuera de Linea Listado de Pasajeros"), QStringLiteral("Servicios en Venta"))
{
    CrearCabecera();
    cmdAgregarEncabezado = Control<QPushButton>("cmdAgregarEncabezado", QStringLiteral("&Datos Encabezado"));
    cmdQuitarPasajero = Control<QPushButton>("cmdQuitarPasajero", QStringLiteral("Habilitar/&Quitar"));
    cmdAgregarPaises = Control<QPushButton>("cmdAgregarPaises", QStringLiteral("Agregar &Paises"));
    CrearGrilla();
    mnuInformes = new QMenu(QStringLiteral("Informes"), this);
    mnuInformes->setObjectName(QStringLiteral("mnuInformes"));
    QAction* con = mnuInformes->addAction(QStringLiteral("&Con Listado Pasajeros"));
    con->setObjectName(QStringLiteral("mnuConListadoPasajero"));
    QAction* sin = mnuInformes->addAction(QStringLiteral("&Sin Listado Pasajeros"));
    sin->setObjectName(QStringLiteral("mnuSinListadoPasajeros"));

    namespace F = Formulario;
    F::Poner(fraDatosCab, F::Fila({"Servicio", lblServicio, "Fecha", lblFecha, "Empresa", lblEmpresa, F::Estirar(),
                                   cmdAgregarEncabezado, cmdQuitarPasajero, cmdAgregarPaises}));
    F::Poner(this, F::Columna({fraDatosCab, F::Control(grdPasajeros).Estira(1), fraBotones, panFondo}));
    resize(1180, 620);

    connect(con, &QAction::triggered, this, [this] { ImprimirListado(QStringLiteral("1")); });
    connect(sin, &QAction::triggered, this, [this] { ImprimirListado(QStringLiteral("0")); });
    connect(cmdQuitarPasajero, &QPushButton::clicked, this, &frmServiciosFueraLineaPasajeros::AlternarQuitarPasajero);
    connect(cmdAgregarPaises, &QPushButton::clicked, this, &frmServiciosFueraLineaPasajeros::AgregarPaises);
    connect(cmdAgregarEncabezado, &QPushButton::clicked, this, &frmServiciosFueraLineaPasajeros::AbrirEncabezado);
    // Texts written by code while m_cargando is set must not paint rows as edited.
    connect(grdPasajeros, &vaSpread::Change, this, [this](int, int fila) {
        if (!m_cargando)
            Editado(fila);
    });
    connect(grdPasajeros, &vaSpread::LeaveCell, this, [this](int col, int fila, int, int nuevaFila, bool*) {
        if (col == Col("FechaNacimiento") && grdPasajeros->MaxRows() > 0)
            SalirDeFecha(fila);
        if (nuevaFila > 0 && nuevaFila != fila)
            cmdQuitarPasajero->setEnabled(true);
    });
    connect(grdPasajeros, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            m_orden.OrdenarFilasGrilla(col);
    });
    // The drop handler receives the source widget and the target position but not the starting
    // row, so that row is kept in m_filaOrigen. Only a press on the Item column of a data row
    // starts a drag, which leaves clicks in the other cells for editing.
    connect(grdPasajeros, &vaSpread::MouseDown, this, [this](int boton, int, int x, int y) {
        int col = 0, fila = 0;
        if (boton != 1 || !grdPasajeros->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)))
            return;
        if (fila > 0 && col == Col("Item")) {
            grdPasajeros->SetActiveCell(col, fila);
            m_filaOrigen = fila;
            grdPasajeros->Drag(1);
        }
    });
    connect(grdPasajeros, &vaSpread::DragDrop, this, [this](QWidget* origen, int x, int y) {
        int col = 0, fila = 0;
        if (origen != grdPasajeros || !grdPasajeros->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)))
            return;
        grdPasajeros->SetActiveCell(qMax(1, col), fila);
        if (fila > 0)
            MoverPasajero(m_filaOrigen, fila);
    });
    // The passengers' data typed, moved and taken off.
    VigilarCambios({grdPasajeros});
}

void frmServiciosFueraLineaPasajeros::Imprimir(QPushButton* boton)
{
    mnuInformes->popup(boton->mapToGlobal(QPoint(0, boton->height())));
}

// Looks the heading up at each call, so the code does not depend on the column order of the loaded
// data. A result below 1 is treated as a missing column by the callers that test it.
int frmServiciosFueraLineaPasajeros::Col(const char* nombre) const
{
    QString n = QString::fromUtf8(nombre);
    return FuncionesVarias::GrillaBuscarColumna(grdPasajeros, n);
}

bool frmServiciosFueraLineaPasajeros::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    // A value other than 1 or 2 leaves both panels as they were built. With 2, cmdCancelar stays
    // hidden until Editado or MoverPasajero shows it.
    if (AplicacionExistente == 1) {
        fraBotones->show();
        panFondo->hide();
    } else if (AplicacionExistente == 2) {
        fraBotones->hide();
        panFondo->show();
    }
    cmdCancelar->setVisible(AplicacionExistente != 2);
    MostrarServicio(QDateTime::fromString(Fecha.trimmed(), QStringLiteral("MM/dd/yyyy HH:mm")));
    m_orden.SetGrilla(grdPasajeros);
    CargarListado();
    cmdQuitarPasajero->setVisible(true);
    cmdQuitarPasajero->setEnabled(grdPasajeros->MaxRows() > 0);
    return true;
}

// Reads the result set that is current in the application object, so the caller must have moved to
// it first. Codigos and Descripciones are filled in step and share their index; the first entry is
// stored too, though the lookups skip it.
void frmServiciosFueraLineaPasajeros::LeerLista(ListaCodigos& lista)
{
    ClsAplicacion* app = Aplicacion();
    lista = ListaCodigos();
    app->MoveFirst();
    for (int i = 0; i < app->cantidad(); ++i) {
        lista.Codigos << app->Campo(QStringLiteral("Codigo")).trimmed();
        lista.Descripciones << app->Campo(QStringLiteral("Descripcion")).trimmed();
        app->MoveNext();
    }
}

// Turns the codes in a column, from row desde down, into a combo showing descriptions. It must run
// once per cell: with the code "AR" for "Argentina" the cell becomes "Argentina", and a second run
// looks that up as a code, finds none and blanks the cell. CargarListado therefore starts its
// second pass below the loaded rows, and AgregarPaises saves the texts first.
void frmServiciosFueraLineaPasajeros::ListaEnColumna(const ListaCodigos& lista, const char* columna, int desde)
{
    namespace I = frmServiciosFueraLineaPasajerosInterno;
    const int col = Col(columna);
    const int filas = grdPasajeros->MaxRows();
    if (col < 1 || filas < desde)
        return;
    QString texto = I::kVacio + QChar(9);
    for (qsizetype i = 1; i < lista.Descripciones.size(); ++i)
        texto += lista.Descripciones[i] + QChar(9);
    grdPasajeros->Celdas(col, desde, col, filas).SetCellType(TipoCelda::Combo).SetTypeComboBoxList(texto);
    for (int f = desde; f <= filas; ++f)
        grdPasajeros->SetText(col, f, lista.DescripcionDe(grdPasajeros->GetText(col, f)));
}

void frmServiciosFueraLineaPasajeros::SexoEnColumna(int desde)
{
    namespace I = frmServiciosFueraLineaPasajerosInterno;
    const int col = Col("Sexo");
    if (col > 0 && grdPasajeros->MaxRows() >= desde)
        grdPasajeros->Celdas(col, desde, col, grdPasajeros->MaxRows())
            .SetCellType(TipoCelda::Combo)
            .SetTypeComboBoxList(I::kVacio + QChar(9) + QStringLiteral("F") + QChar(9) + QStringLiteral("M") + QChar(9));
}

// The result sets are read in a fixed order: grid rows, residence countries, document types,
// nationalities, civil states and seat count. Reading them out of turn would fill the wrong list.
// When the answer ends early, the lists not reached keep what they held before.
void frmServiciosFueraLineaPasajeros::CargarListado()
{
    ClsAplicacion* app = Aplicacion();
    m_cargando = true;
    const QDateTime salida = QDateTime::fromString(Fecha.trimmed(), QStringLiteral("MM/dd/yyyy HH:mm"));
    Llamada diseno(QStringLiteral("frmServiciosFueraLineaPasajeros_Dsgn"));
    diseno.Texto(Empresa).Texto(Servicio);
    if (salida.isValid())
        diseno.FechaHora(salida);
    else
        diseno.Texto(Fecha);
    app->CargarSQLMR(grdPasajeros, false, false, diseno, false);
    grdPasajeros->SetOperationMode(ModoOperacion::Normal);
    grdPasajeros->SetBlockMode(false);
    const int nombre = Col("Nombre");
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f)
        for (int c = qMax(1, nombre); c <= grdPasajeros->MaxCols(); ++c)
            if (grdPasajeros->GetText(c, f).trimmed().isEmpty())
                grdPasajeros->SetText(c, f, QString());
    grdPasajeros->SetColWidth(nombre, 30);
    grdPasajeros->SetColWidth(Col("NroDoc"), 10);
    grdPasajeros->SetColWidth(Col("FechaNacimiento"), 12);
    const int filasCargadas = grdPasajeros->MaxRows();
    // Tells only whether another result set exists: "|| true" discards the query's own answer, so
    // whatever that is, the reading goes on with the sets that follow.
    const auto siguiente = [app] { return app->HayMasResultados() && (app->ConsultarSQLMR(false, Sentencia::Pendiente(), false) || true); };
    bool sigue = siguiente();
    if (sigue) {
        LeerLista(Residencias);
        ListaEnColumna(Residencias, "PaisResidencia", 1);
        sigue = siguiente();
    }
    if (sigue) {
        LeerLista(TiposDocumento);
        ListaEnColumna(TiposDocumento, "TipoDoc", 1);
        sigue = siguiente();
    }
    if (sigue) {
        LeerLista(Nacionalidades);
        ListaEnColumna(Nacionalidades, "Nacionalidad", 1);
    }
    SexoEnColumna(1);
    if (sigue && (sigue = siguiente())) {
        LeerLista(EstadosCiviles);
        ListaEnColumna(EstadosCiviles, "EstadoCivil", 1);
    }
    // Asientos keeps its earlier value when this last set is missing or empty.
    if (sigue && siguiente() && app->cantidad() > 0)
        Asientos = app->Campo(QStringLiteral("Asientos")).trimmed().toInt();
    while (app->HayMasResultados())
        ;
    if (Asientos > 0 || filasCargadas == 0) {
        // One row per seat: rows past the seat count go, missing ones come empty.
        grdPasajeros->SetMaxRows(Asientos);
        const int butaca = Col("Butaca");
        const QColor fondo = lblServicio->palette().color(QPalette::Window);
        for (int f = 1; f <= Asientos; ++f) {
            grdPasajeros->SetText(butaca, f, QString::number(f));
            if (Col("Item") > 0 && grdPasajeros->GetText(Col("Item"), f).isEmpty())
                grdPasajeros->SetText(Col("Item"), f, QString::number(f));
        }
        if (Asientos > 0)
            grdPasajeros->Celdas(butaca, 1, butaca, Asientos).SetLock(true).SetBackColor(fondo);
        // With 3 loaded rows and 40 seats this is 4, so rows 4 to 40 get their lists. With 42
        // loaded rows the grid was cut to 40 and desde is 43, past the end, so the calls below do
        // nothing.
        const int desde = filasCargadas + 1;
        ListaEnColumna(Residencias, "PaisResidencia", desde);
        ListaEnColumna(TiposDocumento, "TipoDoc", desde);
        ListaEnColumna(Nacionalidades, "Nacionalidad", desde);
        SexoEnColumna(desde);
        ListaEnColumna(EstadosCiviles, "EstadoCivil", desde);
    }
    const int fecha = Col("FechaNacimiento");
    if (fecha > 0 && grdPasajeros->MaxRows() > 0)
        grdPasajeros->Celdas(fecha, 1, fecha, grdPasajeros->MaxRows()).SetCellType(TipoCelda::Fecha);
    // The flag drops only after the last write, and the record of changes is cleared at the very
    // end, so that a freshly loaded list does not count as edited.
    m_cargando = false;
    CambiosGuardados();
}

void frmServiciosFueraLineaPasajeros::Marcar(int fila, const QColor& color)
{
    const int nombre = Col("Nombre");
    if (nombre > 0 && fila > 0)
        grdPasajeros->Celdas(nombre, fila, grdPasajeros->MaxCols(), fila).SetBackColor(color);
}

// The background of the Nombre cell is the only record that a passenger was taken off, so a
// repaint of the row changes what is saved: typing in a removed row makes Editado paint it
// kEditado, and the passenger is back in the list.
bool frmServiciosFueraLineaPasajeros::Quitada(int fila) const
{
    return grdPasajeros->Efectivo(Col("Nombre"), fila).fondo == kQuitado;
}

void frmServiciosFueraLineaPasajeros::Editado(int fila)
{
    if (fila < 1)
        return;
    Marcar(fila, kEditado);
    if (AplicacionExistente == 2)
        cmdCancelar->setVisible(true);
}

void frmServiciosFueraLineaPasajeros::SalirDeFecha(int fila)
{
    namespace I = frmServiciosFueraLineaPasajerosInterno;
    const int col = Col("FechaNacimiento");
    if (fila < 1 || fila > grdPasajeros->MaxRows())
        return;
    const QString texto = grdPasajeros->GetText(col, fila).trimmed();
    if (texto.isEmpty())
        return;
    const QDate dia = I::LeerFecha(texto);
    // "5/3/1980" could be read but is shorter than 10 characters, so it is cleared without a
    // message, like an impossible date such as 31/02/1980. "05/03/1980" and "05-03-1980" stay.
    if (texto.size() < 10 || !dia.isValid()) {
        grdPasajeros->SetText(col, fila, QString());
        return;
    }
    if (dia > RelojSistema::Hoy()) {
        grdPasajeros->SetText(col, fila, QString());
        FuncionesVarias::MostrarMensaje(QStringLiteral("No es una fecha válida"));
    }
}

// Toggles the active row: a removed passenger comes back as kEditado, not unmarked. The cursor
// then moves down one row, stopping at the last, so repeated presses work through consecutive
// passengers.
void frmServiciosFueraLineaPasajeros::AlternarQuitarPasajero()
{
    if (grdPasajeros->MaxRows() < 1)
        return;
    const int fila = qBound(1, grdPasajeros->ActiveRow(), grdPasajeros->MaxRows());
    Marcar(fila, Quitada(fila) ? kEditado : kQuitado);
    MarcarCambio();
    grdPasajeros->SetActiveCell(Col("Nombre"), qMin(fila + 1, grdPasajeros->MaxRows()));
    grdPasajeros->setFocus();
}

bool frmServiciosFueraLineaPasajeros::FilaTieneDatos(int fila) const
{
    namespace I = frmServiciosFueraLineaPasajerosInterno;
    // Trimming makes the blank drop-down item, a single space, count as no data.
    for (const char* c : I::kPasajero)
        if (!grdPasajeros->GetText(Col(c), fila).trimmed().isEmpty())
            return true;
    return false;
}

// Copies the person from one row to the other, blanks included, so the target's earlier data is
// replaced entirely. Moving row 3 to row 7 leaves seat 7 with the person, while row 3 keeps its
// texts but is marked kQuitado and hidden, which keeps it out of the save.
void frmServiciosFueraLineaPasajeros::MoverPasajero(int origen, int destino)
{
    namespace I = frmServiciosFueraLineaPasajerosInterno;
    // A drop on the row it came from moves nothing.
    if (origen < 1 || destino < 1 || origen == destino || origen > grdPasajeros->MaxRows() || destino > grdPasajeros->MaxRows())
        return;
    const QString boleto = grdPasajeros->GetText(Col("Butaca"), destino).trimmed();
    QString pregunta = QStringLiteral("¿Desea pasar los datos del pasajero seleccionado al boleto ") + boleto + u'?';
    if (FilaTieneDatos(destino))
        pregunta += QStringLiteral("\r\n\r\nANTENCION: El boleto ") + boleto + QStringLiteral(" ya tiene datos cargados");
    if (Plataforma::MsgBox(pregunta, vb::vbYesNo + vb::vbCritical, QStringLiteral("Atención"), this) != vb::vbYes)
        return;
    m_cargando = true;
    for (const char* c : I::kPasajero) {
        const int col = Col(c);
        grdPasajeros->SetText(col, destino, grdPasajeros->GetText(col, origen).trimmed());
    }
    m_cargando = false;
    Marcar(destino, kEditado);
    Marcar(origen, kQuitado);
    MarcarCambio();
    grdPasajeros->SetRowHidden(origen, true);
    if (AplicacionExistente == 2)
        cmdCancelar->setVisible(true);
}

// Rows without passenger data are sent as well, with their seat number and empty fields; only rows
// taken off are left out. The unsaved state is cleared on success alone, so after a failure the
// grid keeps its edits and marks for another try.
bool frmServiciosFueraLineaPasajeros::GrabarListado()
{
    namespace I = frmServiciosFueraLineaPasajerosInterno;
    ClsAplicacion* app = Aplicacion();
    const QDateTime salida = QDateTime::fromString(Fecha.trimmed(), QStringLiteral("MM/dd/yyyy HH:mm"));
    // Arguments go by position, so this adds the departure right after Empresa and Servicio. The
    // row calls and the final one must give it in the same form, or they would not name the same
    // departure.
    const auto departure = [&](Llamada& l) -> Llamada& { return salida.isValid() ? l.FechaHora(salida) : l.Texto(Fecha); };
    const auto texto = [this](const char* c, int f) { return grdPasajeros->GetText(Col(c), f); };
    // The rows and their apply go as one text: the list is stored whole or not at all.
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_FueraLinea_Pasajeros_tmp_Baja"));
    // Counts only the rows sent: with row 2 of 3 taken off, the order numbers are 1 and 2 while
    // Butaca stays 1 and 3.
    int orden = 0;
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f) {
        if (Quitada(f))
            continue;
        // 25/12/1980 goes out as "12/25/1980 00:00"; an empty or unreadable date goes out as empty
        // text.
        const QDate nacimiento = I::LeerFecha(texto("FechaNacimiento", f));
        Llamada fila(QStringLiteral("Servicios_FueraLinea_Pasajeros_tmp_Alta"));
        fila.Texto(Empresa).Texto(Servicio);
        departure(fila)
            .Texto(QString::number(++orden))
            .Texto(texto("Butaca", f))
            .Texto(texto("Nombre", f))
            .Texto(nacimiento.isValid() ? nacimiento.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 00:00") : QString())
            .Texto(Nacionalidades.CodigoDe(texto("Nacionalidad", f)))
            .Texto(texto("Ocupacion", f))
            .Texto(texto("Sexo", f).trimmed())
            .Texto(TiposDocumento.CodigoDe(texto("TipoDoc", f)))
            .Texto(texto("NroDoc", f))
            .Texto(Residencias.CodigoDe(texto("PaisResidencia", f)))
            .Texto(EstadosCiviles.CodigoDe(texto("EstadoCivil", f)))
            .Texto(texto("Telefono", f));
        lote << fila;
    }
    Llamada abm(QStringLiteral("Servicios_FueraLinea_Pasajeros_ABM"));
    abm.Texto(Empresa).Texto(Servicio);
    departure(abm).Texto(app->Usuario);
    lote << abm;
    if (!RespuestaGrabacion::Grabar(*app, lote).Informar(QStringLiteral("No se pudo grabar el listado de pasajeros")))
        return false;
    CambiosGuardados();
    return true;
}

// Saves first because the report receives only the service key and the user, not the contents of
// the grid; if saving fails, nothing is printed. conListado, "1" or "0", reaches the report
// through the formula fIncorporarListado.
void frmServiciosFueraLineaPasajeros::ImprimirListado(const QString& conListado)
{
    if (!GrabarListado())
        return;
    grdPasajeros->setFocus();
    // ObjetoCrystal counts only when it holds a ControlReporte; otherwise the main report control
    // is used. With neither, printing is skipped but the list is still reloaded.
    auto* reporte = qobject_cast<Plataforma::ControlReporte*>(ObjetoCrystal.data());
    if (!reporte)
        reporte = FuncionesVarias::ControlReportePrincipal();
    if (reporte) {
        NEEDED1::LimpiarReporte(reporte);
        reporte->ReportFileName = Plataforma::CarpetaPrograma() + QStringLiteral("\\Servicios_FueraLinea_Pasajeros2.Rpt");
        FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
        if (reporte->Destination != Plataforma::ControlReporte::crptToFile) {
            reporte->Destination = Plataforma::ControlReporte::crptToWindow;
            reporte->WindowState = 2;
        }
        reporte->StoredProcParam[0] = Empresa;
        reporte->StoredProcParam[1] = Servicio;
        reporte->StoredProcParam[2] = Fecha;
        reporte->StoredProcParam[3] = Aplicacion()->Usuario;
        reporte->Formulas[0] = QStringLiteral("fIncorporarListado= ") + FuncionesVarias::EntreComillas(conListado);
        reporte->Formulas[1] = QStringLiteral("fFechaHoy= ")
                               + FuncionesVarias::EntreComillas(RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        reporte->SetAction(1);
    }
    CargarListado();
    cmdQuitarPasajero->setEnabled(grdPasajeros->MaxRows() > 0);
    (AplicacionExistente == 2 ? cmdCancelar : cmdTraficoCancelar)->hide();
}

void frmServiciosFueraLineaPasajeros::AgregarPaises()
{
    // If no country was added, or the query after it fails, the current lists stay in use.
    if (!frmPaises::Agregar(this, AplicacionExistente))
        return;
    ClsAplicacion* app = Aplicacion();
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Paises_Cb"))))
        return;
    LeerLista(Residencias);
    Nacionalidades = Residencias;
    grdPasajeros->SetReDraw(false);
    const int filas = grdPasajeros->MaxRows();
    for (const char* columna : {"PaisResidencia", "Nacionalidad"}) {
        const int col = Col(columna);
        // The cells already show descriptions, which ListaEnColumna would take for codes and blank
        // out. The texts of each column are therefore saved here and written back once the new
        // list is in place.
        QStringList mostradas;
        for (int f = 1; f <= filas; ++f)
            mostradas << grdPasajeros->GetText(col, f);
        ListaEnColumna(Residencias, columna, 1);
        for (int f = 1; f <= filas; ++f)
            grdPasajeros->SetText(col, f, mostradas[f - 1]);
    }
    grdPasajeros->setFocus();
    grdPasajeros->SetReDraw(true);
}

void frmServiciosFueraLineaPasajeros::AbrirEncabezado()
{
    CabeceraPasajeros::Abrir(this, "frmServiciosFueraLineaPasajerosCab", Empresa, Servicio, Fecha, PermisoPasajerosInt, AplicacionExistente,
                             QString());
}


ZOLM_VENTANA(frmServiciosFueraLineaPasajeros)

#include "moc_frmServiciosFueraLineaPasajeros.cpp"

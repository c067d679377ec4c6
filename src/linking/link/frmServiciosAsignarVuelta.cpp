/*
 * Pairs an outward service with a return service, or removes the pairing it has. The caller sets
 * the public fields and adds the route stops before the window loads; Form_Load shows them and
 * asks the server for the candidate returns. Moving onto a candidate records its row in
 * m_filaCargada and loads its route, and Guardar uses that row to decide between Vincular and
 * Desvincularlos. Taking the current return away changes only the screen until Guardar runs. The
 * outcome goes back to the caller in ServicioVueltaCodigo, ServicioVueltaFecha and
 * TuvoModificaciones.
 */
#include "frmServiciosAsignarVuelta.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "linking/prelink/FechasVinculo.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmServiciosAsignarVueltaInterno {

const QString kAtencion = QStringLiteral("Atencion");

// The pairing calls write their departures 'yyyy-mm-dd hh:nn'.
QString Iso(const QString& texto) { return FechasVinculo::Leer(texto).toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

// Returns the same box, so a control can be created, made read-only and assigned in one
// expression.
QLineEdit* SoloLectura(QLineEdit* caja)
{
    caja->setReadOnly(true);
    return caja;
}

// A box wide enough for the stop it shows (up to a third of a small screen).
void AnchoParaLeer(QLineEdit* caja)
{
    // Adds the frame on both sides, the text margins and 12 spare pixels to the width of the text.
    // With a text of 200, a frame of 2 and no margins the minimum is 200 + 4 + 12 = 216; a text of
    // 600 stops at 450.
    const int marco = 2 * caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja);
    const QMargins m = caja->textMargins();
    const int ancho = caja->fontMetrics().horizontalAdvance(caja->text()) + marco + m.left() + m.right() + 12;
    caja->setMinimumWidth(std::min(ancho, 450));
}

// A column outside 1 to MaxCols is ignored, so the result of a heading search can be passed
// straight in even when the heading was not found.
void AnchoAlTexto(vaSpread* g, int col)
{
    if (col >= 1 && col <= g->MaxCols())
        g->SetColWidth(col, g->MaxTextColWidth(col) + 1);
}

} // namespace frmServiciosAsignarVueltaInterno
} // namespace

// Builds the three groups (outward service, present return, choice of a new return), places them
// and connects the events. The service fields are not read here; they are shown in Form_Load, once
// the caller has set them.
frmServiciosAsignarVuelta::frmServiciosAsignarVuelta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Servicios - Asignar Vuelta")), m_busqueda(std::make_unique<clsGrilla>())
{
    using namespace frmServiciosAsignarVueltaInterno;
    Frame1 = Control<QGroupBox>("Frame1", QStringLiteral("Servicio Ida"));
    txtCodigo = SoloLectura(Control<QLineEdit>("txtCodigo"));
    txtFecha = SoloLectura(Control<QLineEdit>("txtFecha"));
    txtRecorrido = SoloLectura(Control<QLineEdit>("txtRecorrido"));
    txtOrigen = SoloLectura(Control<QLineEdit>("txtOrigen"));
    txtDestino = SoloLectura(Control<QLineEdit>("txtDestino"));
    grdServicioIdaRecorrido = Control<vaSpread>("grdServicioIdaRecorrido");
    frameVuelta = Control<QGroupBox>("frameVuelta", QStringLiteral("Vuelta"));
    txtVueltaCodigo = SoloLectura(Control<QLineEdit>("txtVueltaCodigo"));
    txtVueltaFecha = SoloLectura(Control<QLineEdit>("txtVueltaFecha"));
    cmdQuitarAsignacion = Control<QPushButton>("cmdQuitarAsignacion", QStringLiteral("Desasignar Vuelta"));
    Frame2 = Control<QGroupBox>("Frame2", QStringLiteral("Seleccionar Vuelta"));
    grdServicios = Control<vaSpread>("grdServicios");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    grdServicioVueltaRecorrido = Control<vaSpread>("grdServicioVueltaRecorrido");
    txtServicioVueltaCodigo = SoloLectura(Control<QLineEdit>("txtServicioVueltaCodigo"));
    txtServicioVueltaFecha = SoloLectura(Control<QLineEdit>("txtServicioVueltaFecha"));
    txtServicioVueltaRecorrido = SoloLectura(Control<QLineEdit>("txtServicioVueltaRecorrido"));
    txtServicioVueltaOrigen = SoloLectura(Control<QLineEdit>("txtServicioVueltaOrigen"));
    txtServicioVueltaDestino = SoloLectura(Control<QLineEdit>("txtServicioVueltaDestino"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    for (vaSpread* g : {grdServicioIdaRecorrido, grdServicioVueltaRecorrido}) {
        g->SetOperationMode(ModoOperacion::SoloLectura);
        // No placeholder headings before a route is loaded.
        g->SetMaxCols(0);
        g->SetMaxRows(0);
        g->setMinimumSize(FuncionesVarias::TwipsAPixeles(5000, this, Qt::Horizontal),
                          FuncionesVarias::TwipsAPixeles(2400, this, Qt::Vertical));
    }
    // Row mode makes a whole candidate the unit of choice, in contrast to the two route grids,
    // which are only for reading.
    grdServicios->SetOperationMode(ModoOperacion::Fila);
    grdServicios->SetMaxRows(0);
    grdServicios->setMinimumSize(FuncionesVarias::TwipsAPixeles(5000, this, Qt::Horizontal),
                                 FuncionesVarias::TwipsAPixeles(2400, this, Qt::Vertical));
    // Codes and route numbers are short, so their boxes are capped and the spare width goes to the
    // stops and the grids.
    for (QLineEdit* caja : {txtCodigo, txtVueltaCodigo, txtServicioVueltaCodigo, txtRecorrido, txtServicioVueltaRecorrido})
        caja->setMaximumWidth(FuncionesVarias::TwipsAPixeles(1200, this, Qt::Horizontal));
    lblBusqueda->setFrameShape(QFrame::StyledPanel);
    // The search helper keeps working on this grid for the life of the window; each load of
    // candidates only resets its column and text.
    m_busqueda->SetGrilla(grdServicios);
    m_busqueda->SetLabelBusqueda(lblBusqueda);

    namespace F = Formulario;
    F::Poner(Frame1, F::Fila({F::Campos({{"Codigo", txtCodigo},
                                         {"Fecha", txtFecha},
                                         {"Recorrido", txtRecorrido},
                                         {"Origen", txtOrigen},
                                         {"Destino", txtDestino}}),
                              F::Control(grdServicioIdaRecorrido).Estira(1)}));
    F::Poner(frameVuelta, F::Fila({"Codigo", txtVueltaCodigo, "Fecha", F::Control(txtVueltaFecha).Estira(1),
                                   cmdQuitarAsignacion}));
    // The candidates and the route of the chosen one share the width equally, so both can be read
    // while the user moves down the list.
    F::Poner(Frame2, F::Columna({F::Fila({F::Columna({F::Control(grdServicios).Estira(1),
                                                      F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)})})
                                              .Estira(1),
                                          F::Control(grdServicioVueltaRecorrido).Estira(1)})
                                     .Estira(1),
                                 F::Campos({{"Codigo", txtServicioVueltaCodigo, "Fecha", txtServicioVueltaFecha,
                                             "Recorrido", txtServicioVueltaRecorrido},
                                            {"Origen", F::Control(txtServicioVueltaOrigen).Ocupa(3), F::Elemento(),
                                             F::Elemento(), "Destino", txtServicioVueltaDestino}})}));
    F::Poner(this, F::Columna({Frame1, frameVuelta, F::Control(Frame2).Estira(1), F::Botones({}, {cmdAceptar, cmdCancelar})}));

    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosAsignarVuelta::Guardar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosAsignarVuelta::cmdCancelar_Click);
    connect(cmdQuitarAsignacion, &QPushButton::clicked, this, &frmServiciosAsignarVuelta::cmdQuitarAsignacion_Click);
    // A return chosen or the pairing taken away, not yet saved, is what leaving asks about.
    Opciones.AlSalirConCambios = {QStringLiteral("Desea salir sin guardar los cambios?"), vb::vbQuestion | vb::vbYesNo, QString()};
    NoSonCambios({this});
    // Row 0 is the heading: a click there chooses the column the typed search looks in. A click on
    // a data row shows that candidate.
    connect(grdServicios, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busqueda->SetColumnaBusqueda(col);
            m_busqueda->SetearColumnaBusqueda();
        } else if (fila > 0) {
            MostrarCandidato(fila);
        }
    });
    connect(grdServicios, &vaSpread::KeyPress, this, [this](int* codigo) {
        // The key is copied before Enter is set to 0, which keeps the grid from acting on it as
        // well. The handler still receives the real key and can save on Enter.
        const int tecla = *codigo;
        if (tecla == Plataforma::Tecla::Enter)
            *codigo = 0;
        grdServicios_KeyPress(tecla);
    });
    // Moving between the columns of one row brings no new candidate, so the route is fetched only
    // when the row changes. A new row of 0 or less means there is no row to show.
    connect(grdServicios, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            MostrarCandidato(nuevaFila);
    });
}

// Defined here because deleting through the unique_ptr needs the complete clsGrilla type, which
// this file includes.
frmServiciosAsignarVuelta::~frmServiciosAsignarVuelta() = default;

// Also empties the list of stops, so it has to be called before RecorridoAgregarParada; called
// afterwards it would discard the route just added.
void frmServiciosAsignarVuelta::SetEmpresa(const QString& empresa)
{
    m_empresa = empresa;
    m_paradas.clear();
}

// Stops must be added in travel order, since Form_Load takes the first as the place of departure
// and the last as the place of arrival.
void frmServiciosAsignarVuelta::RecorridoAgregarParada(const QString& parada, const QString& llega, const QString& sale)
{
    m_paradas.append({parada, llega, sale});
}

// Reads a candidate's cell by its heading. A value that cannot be read comes back as an empty
// text, so callers need no separate check.
QString frmServiciosAsignarVuelta::Celda(const QString& columna, int fila) const
{
    return FuncionesVarias::GrillaDatoLeer(grdServicios, columna, fila).value_or(QString());
}

bool frmServiciosAsignarVuelta::Form_Load()
{
    // A code made only of blanks counts as having no return, and this one answer governs both the
    // date shown and the button that removes the pairing.
    const bool conVuelta = !ServicioVueltaCodigo.trimmed().isEmpty();
    txtCodigo->setText(Servicio);
    txtFecha->setText(Fecha);
    txtRecorrido->setText(Recorrido);
    txtOrigen->setText(Origen);
    txtDestino->setText(Destino);
    txtVueltaCodigo->setText(ServicioVueltaCodigo);
    // The date is shown only beside a code, so one left in the field without a service does not
    // appear.
    txtVueltaFecha->setText(conVuelta ? ServicioVueltaFecha : QString());
    CargarRecorridoIda();
    if (!m_paradas.isEmpty()) {
        // Removes blanks at the end only; those at the start stay, which trimmed() would not
        // respect.
        const auto sinBlancosAlFinal = [](QString t) {
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            return t;
        };
        // Adds the name of the stop to the code: an Origen of "ABC  " with a first stop "Terminal"
        // reads "ABC - Terminal". Only the boxes get the longer text. The Origen and Destino
        // fields keep the plain codes, which the search for candidates sends to the server.
        txtOrigen->setText(sinBlancosAlFinal(Origen) + QStringLiteral(" - ") + m_paradas.first().Nombre);
        txtDestino->setText(sinBlancosAlFinal(Destino) + QStringLiteral(" - ") + m_paradas.last().Nombre);
    }
    // Has to follow the assignments above, because the width is measured from the text in the box
    // at this moment.
    for (QLineEdit* caja : {txtOrigen, txtDestino})
        frmServiciosAsignarVueltaInterno::AnchoParaLeer(caja);
    CargarGrillaServiciosVuelta();
    cmdQuitarAsignacion->setEnabled(conVuelta);
    return true;
}

// The outward route comes from the stops the caller added, without asking the server. With no
// stops the grid is given an empty list.
void frmServiciosAsignarVuelta::CargarRecorridoIda()
{
    QList<QStringList> filas;
    for (const Parada& p : m_paradas)
        filas << QStringList{p.Nombre, p.Llega, p.Sale};
    FuncionesVarias::GrillaParadasHorarios(grdServicioIdaRecorrido, filas);
}

void frmServiciosAsignarVuelta::CargarGrillaServiciosVuelta()
{
    ClsAplicacion& app = *Aplicacion();
    // The number refers to a row of the list about to be replaced. Left as it was, it could make
    // Guardar pair a service the user never moved onto.
    m_filaCargada = 0;
    {
        // The braces limit the wait cursor to the load, so it is gone before any message appears.
        const CursorEspera espera;
        // Destino is sent before Origen because the return leaves from where the outward trip
        // arrives. The arrival time of the outward trip goes along as the point in time to search
        // from.
        app.CargarSQL(grdServicios,
                      Llamada(QStringLiteral("frmServiciosAsignarVuelta_Design"))
                          .Texto(m_empresa.trimmed())
                          .Texto(frmServiciosAsignarVueltaInterno::Iso(FechaLlegada))
                          .Texto(Destino.trimmed())
                          .Texto(Origen.trimmed()),
                      false, true);
    }
    // The route below belonged to a candidate of the former list, so it is emptied whether or not
    // new ones were found.
    grdServicioVueltaRecorrido->SetMaxRows(0);
    if (grdServicios->MaxRows() > 0) {
        // Starts the search on the first column with no text, and running it at once brings the
        // rows and the search label in line with that empty search.
        m_busqueda->SetColumnaBusqueda(1);
        m_busqueda->SetTextoBusqueda(QString());
        m_busqueda->SetearColumnaBusqueda();
        m_busqueda->RealizarBusqueda();
        // No candidate is chosen until the user moves onto one.
        grdServicios->selectionModel()->clearSelection();
    } else {
        // This is reached from Form_Load, before the user has the window in front of them, so the
        // message is tied to the window being shown instead of being opened right here.
        Plataforma::MsgBoxAlMostrarse(this, QStringLiteral("No hay Servicios disponibles para asociar como vuelta con esas paradas."),
                                      vb::vbInformation);
    }
}

// The common way in for clicks, keys and cell changes: it records the row as the chosen candidate
// and fills the lower half of the window with it.
void frmServiciosAsignarVuelta::MostrarCandidato(int fila)
{
    // Row 0 is the heading and a row past the end has no service. Either one leaves the present
    // choice as it was.
    if (fila < 1 || fila > grdServicios->MaxRows())
        return;
    m_filaCargada = fila;
    // The route must be loaded before the boxes are filled, because ServicioVueltaCargarDatos
    // takes the first and last stop from the route grid.
    CargarRecorridoVuelta(fila);
    ServicioVueltaCargarDatos(fila);
}

void frmServiciosAsignarVuelta::CargarRecorridoVuelta(int fila)
{
    const CursorEspera espera;
    // The grid holds the departure as text. It is read into a date and time here so that the call
    // carries a real value and does not depend on how the grid writes it.
    const QDateTime salida = FechasVinculo::Leer(Celda(QStringLiteral("Fecha"), fila));
    Aplicacion()->CargarSQL(grdServicioVueltaRecorrido,
                            Llamada(QStringLiteral("Servicios_Recorrido_Grilla3"))
                                .Texto(m_empresa.trimmed())
                                .Texto(Celda(QStringLiteral("Servicio"), fila).trimmed())
                                .FechaHora(salida)
                                .Texto(Celda(QStringLiteral("Camino"), fila).trimmed()),
                            false, true);
    // The column of stop names is found by its heading after the load and widened to its longest
    // text, so names are not cut off.
    QString columna = QStringLiteral("Descripcion");
    frmServiciosAsignarVueltaInterno::AnchoAlTexto(grdServicioVueltaRecorrido,
                                                   FuncionesVarias::GrillaBuscarColumna(grdServicioVueltaRecorrido, columna));
}

void frmServiciosAsignarVuelta::ServicioVueltaCargarDatos(int fila)
{
    txtServicioVueltaCodigo->setText(Celda(QStringLiteral("Servicio"), fila));
    txtServicioVueltaFecha->setText(Celda(QStringLiteral("Fecha"), fila));
    txtServicioVueltaRecorrido->setText(Celda(QStringLiteral("Camino"), fila));
    // Row 1 is the origin and the last row the destination. With five stops these are rows 1 and
    // 5, with a single stop both boxes show the same name, and with none both are emptied.
    const int paradas = grdServicioVueltaRecorrido->MaxRows();
    const auto descripcion = [this](int f) {
        return FuncionesVarias::GrillaDatoLeer(grdServicioVueltaRecorrido, QStringLiteral("Descripcion"), f).value_or(QString());
    };
    txtServicioVueltaOrigen->setText(paradas > 0 ? descripcion(1) : QString());
    txtServicioVueltaDestino->setText(paradas > 0 ? descripcion(paradas) : QString());
}

// Applies the key to the search first and then brings the route into line with the row that
// remains. The order matters: the key may hide the row that was active.
void frmServiciosAsignarVuelta::grdServicios_KeyPress(int codigo)
{
    m_busqueda->ProcesarBusqueda(codigo);
    // When the search leaves no row visible there is no candidate to describe, so the route is
    // cleared. m_filaCargada keeps its number, but HayServicioSeleccionado turns down a hidden
    // row.
    if (m_busqueda->PrimeraFilaVisible() <= 0) {
        grdServicioVueltaRecorrido->SetMaxRows(0);
    } else {
        const int fila = grdServicios->ActiveRow();
        // The grid can have an active row without the user having chosen it, since the selection
        // is cleared after a load. Requiring a selection keeps that row from becoming the
        // candidate.
        if (fila >= 1 && !grdServicios->RowHidden(fila) && grdServicios->selectionModel()->hasSelection())
            MostrarCandidato(fila);
    }
    // Enter saves only after the active row has been shown above, so the question names the
    // service the user sees.
    if (codigo == Plataforma::Tecla::Enter)
        Guardar();
}

// Marks the pairing for removal on the screen only. ServicioVueltaCodigo keeps its value, because
// the difference between it and the emptied box is how HayDesasignacion recognises a removal still
// to be saved.
void frmServiciosAsignarVuelta::Desvincular()
{
    if (ServicioVueltaCodigo.isEmpty())
        return;
    txtVueltaCodigo->clear();
    txtVueltaFecha->clear();
    // The red background shows that the empty boxes are a removal waiting to be saved, not a
    // service that had no return.
    for (QLineEdit* caja : {txtVueltaCodigo, txtVueltaFecha}) {
        QPalette paleta = caja->palette();
        paleta.setColor(QPalette::Base, QColor(255, 0, 0));
        caja->setPalette(paleta);
    }
    cmdQuitarAsignacion->setEnabled(false);
}

// True when there was a return and its box is now empty. A service that never had one has both
// texts empty and gives false, so the blank box alone is not taken for a removal.
bool frmServiciosAsignarVuelta::HayDesasignacion() const
{
    return txtVueltaCodigo->text().trimmed().isEmpty() && !ServicioVueltaCodigo.trimmed().isEmpty();
}

bool frmServiciosAsignarVuelta::HayServicioSeleccionado() const
{
    // Only a candidate the user moved onto and the search leaves shown.
    const int fila = m_filaCargada;
    // The row is checked again at this moment, since the list may have shrunk or the search may
    // have hidden it after it was loaded.
    return fila >= 1 && fila <= grdServicios->MaxRows() && !grdServicios->RowHidden(fila);
}

void frmServiciosAsignarVuelta::cmdQuitarAsignacion_Click()
{
    // The box is also empty after a removal already accepted, so a second press asks nothing.
    if (txtVueltaCodigo->text().trimmed().isEmpty())
        return;
    // The second button, No, is the default, so pressing Enter without reading leaves the pairing
    // in place.
    if (Plataforma::MsgBox(QStringLiteral("Desea desasignar el Servicio ") + txtVueltaCodigo->text() + QStringLiteral(" como vuelta de ")
                               + Servicio + QStringLiteral("?"),
                           vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2, QString(), this)
        == vb::vbYes)
        Desvincular();
}

void frmServiciosAsignarVuelta::cmdCancelar_Click() { Salir(); }

void frmServiciosAsignarVuelta::Salir() { close(); }

// Decides what Aceptar and the Enter key do. With neither a candidate nor a removal waiting there
// is nothing to send, and the window stays open after the message.
void frmServiciosAsignarVuelta::Guardar()
{
    if (!HayServicioSeleccionado() && !HayDesasignacion()) {
        Plataforma::MsgBox(QStringLiteral("No se realizaron modificaciones"), vb::vbInformation, QString(), this);
        return;
    }
    // A chosen candidate goes before a pending removal, because linking replaces the present
    // pairing anyway. If the user removes the old return and also picks a new one, only Vincular
    // runs.
    if (HayServicioSeleccionado())
        Vincular(m_filaCargada);
    else
        Desvincularlos();
}

void frmServiciosAsignarVuelta::Vincular(int fila)
{
    using namespace frmServiciosAsignarVueltaInterno;
    // Service code and departure are both taken from the row, as the call identifies the return by
    // the two together; the code alone does not say which departure is meant.
    const QString codigo = Celda(QStringLiteral("Servicio"), fila).trimmed();
    const QString fecha = Celda(QStringLiteral("Fecha"), fila);
    QString pregunta = QStringLiteral("Desea vincular el Servicio ") + Servicio + QStringLiteral(" al Servicio ") + codigo
                       + QStringLiteral(" ?");
    // Adds a second line to the question when a return is already assigned, so the user knows that
    // agreeing replaces it. It looks at the original code, so the warning also appears after the
    // boxes were cleared with Desasignar Vuelta.
    if (!ServicioVueltaCodigo.trimmed().isEmpty())
        pregunta += QStringLiteral("\rSe eliminara la vinculacion actual al servicio ") + ServicioVueltaCodigo;
    if (Plataforma::MsgBox(pregunta, vb::vbQuestion | vb::vbYesNo, QString(), this) != vb::vbYes)
        return;
    ClsAplicacion& app = *Aplicacion();
    // Both departures go through Iso, so the outward and the return service reach the server in
    // the same format however the fields and the grid write them.
    const int respuesta = app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_IdaVuelta_Vincular"))
                                              .Texto(m_empresa.trimmed())
                                              .Texto(Servicio.trimmed())
                                              .Texto(Iso(Fecha))
                                              .Texto(codigo)
                                              .Texto(Iso(fecha))
                                              .Texto(app.Usuario));
    switch (respuesta) {
    case 0:
        Plataforma::MsgBox(QStringLiteral("Los servicios se vincularon correctamente."), vb::vbInformation, QString(), this);
        break;
    case 1: Plataforma::MsgBox(QStringLiteral("Error Quitando la Vuelta."), vb::vbInformation, kAtencion, this); break;
    case 2: Plataforma::MsgBox(QStringLiteral("Error modificando el servicio de Ida."), vb::vbCritical, kAtencion, this); break;
    case 3:
        Plataforma::MsgBox(QStringLiteral("Error al actualizar la historia del servicio."), vb::vbCritical, kAtencion, this);
        break;
    case 4: Plataforma::MsgBox(QStringLiteral("Error modificando el servicio de Vuelta."), vb::vbCritical, kAtencion, this); break;
    case -1:
        // A failed call stored nothing and the driver's message said why: the window stays.
        return;
    default:
        // An unknown answer stored nothing known: the window stays.
        Plataforma::MsgBox(QStringLiteral("Se produjo un error al vincular los servicios."), vb::vbCritical, kAtencion, this);
        return;
    }
    ServicioVueltaCodigo = codigo;
    ServicioVueltaFecha = fecha;
    TuvoModificaciones = true;
    CerrarGuardado();
}

// Stores a removal marked earlier by Desvincular. The question names the return from
// ServicioVueltaCodigo, because its box is already empty by now.
void frmServiciosAsignarVuelta::Desvincularlos()
{
    using namespace frmServiciosAsignarVueltaInterno;
    if (Plataforma::MsgBox(QStringLiteral("Desea desvincular el servicio ") + ServicioVueltaCodigo + QStringLiteral(" como vuelta de ")
                               + txtCodigo->text() + QStringLiteral("?"),
                           vb::vbQuestion | vb::vbYesNo, QString(), this)
        != vb::vbYes)
        return;
    ClsAplicacion& app = *Aplicacion();
    // Only the outward service and its departure are sent; the return to be released is not among
    // the values.
    const int respuesta = app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_IdaVuelta_Desvincular"))
                                              .Texto(m_empresa.trimmed())
                                              .Texto(Servicio.trimmed())
                                              .Texto(Iso(Fecha))
                                              .Texto(app.Usuario));
    // Only the answer 0 closes the window. After the others the fields keep their values, so the
    // removal is still pending and Aceptar can be pressed again.
    switch (respuesta) {
    case 0:
        Plataforma::MsgBox(QStringLiteral("Los servicios se desvincularon correctamente."), vb::vbInformation, QString(), this);
        // The fields are emptied before closing because the caller reads them afterwards: an empty
        // code together with TuvoModificaciones tells it that the service no longer has a return.
        ServicioVueltaCodigo.clear();
        ServicioVueltaFecha.clear();
        TuvoModificaciones = true;
        CerrarGuardado();
        return;
    case 1: Plataforma::MsgBox(QStringLiteral("Error modificando el servicio de ida."), vb::vbInformation, kAtencion, this); break;
    case 2: Plataforma::MsgBox(QStringLiteral("Error modificando el servicio de vuelta."), vb::vbCritical, kAtencion, this); break;
    case 3:
        Plataforma::MsgBox(QStringLiteral("Error al actualizar la historia del servicio."), vb::vbCritical, kAtencion, this);
        break;
    case -1: break;   // the driver's message said why
    default:
        Plataforma::MsgBox(QStringLiteral("Se produjo un error al desvincular los servicios."), vb::vbCritical, kAtencion, this);
        break;
    }
}

ZOLM_VENTANA(frmServiciosAsignarVuelta)

#include "moc_frmServiciosAsignarVuelta.cpp"

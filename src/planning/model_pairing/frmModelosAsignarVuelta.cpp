/*
 * Lets the user pair an outward service model with a return model, or undo its current pairing.
 * The caller sets the company, adds the outward stops and fills the public fields; Form_Load then
 * shows the outward journey and lists the candidate returns. Moving the grid's cursor onto a
 * candidate records its row in m_filaElegida and loads its journey. Removing the current return
 * only empties its boxes, and the database changes in Guardar, which links the chosen row or else
 * carries out the pending removal. After a successful save the return's code and hour are updated
 * and, when a model is being edited, handed to the window that opened this one.
 */
#include "frmModelosAsignarVuelta.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmModelosAsignarVueltaInterno {

constexpr int kEnter = 13;

// The text without its trailing blanks.
QString SinBlancosFinales(QString texto)
{
    // Only the end is trimmed, so leading blanks survive: "  Norte  " becomes "  Norte". The loop
    // tests for empty first because back() must not be called on an empty string. The text is
    // taken by value, so the caller's copy keeps its blanks.
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    return texto;
}

// Looks a cell up by column title, so callers don't depend on column order. An unknown title or a
// row outside 1..MaxRows gives an empty string, which lets callers ask for the first or last row
// of an empty grid without testing first.
QString CeldaPorTitulo(const vaSpread* g, const char* columna, int fila)
{
    QString nombre = QLatin1String(columna);
    const int col = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    return col > 0 && fila >= 1 && fila <= g->MaxRows() ? g->GetText(col, fila) : QString();
}

// Locks the cells the grid has at the time of the call, so it has to run again after each load
// that may change the grid's size. An empty grid is skipped because the block 1..0 would hold no
// cell.
void SoloLectura(vaSpread* g)
{
    g->SetOperationMode(ModoOperacion::SoloLectura);
    if (g->MaxRows() > 0 && g->MaxCols() > 0)
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
}

} // namespace frmModelosAsignarVueltaInterno
} // namespace

frmModelosAsignarVuelta::frmModelosAsignarVuelta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Modelos - Asignar Vuelta"))
{
    // Creates a read-only box: its text comes from the loaded data or the chosen row and is not
    // typed in.
    const auto caja = [this](const char* nombre) {
        auto* t = Control<QLineEdit>(nombre);
        t->setReadOnly(true);
        return t;
    };
    fraModeloIda = Control<QGroupBox>("fraModeloIda", QStringLiteral("Modelo Ida"));
    txtCodigo = caja("txtCodigo");
    txtHora = caja("txtHora");
    txtRecorrido = caja("txtRecorrido");
    txtOrigen = caja("txtOrigen");
    txtDestino = caja("txtDestino");
    grdModeloIdaRecorrido = Control<vaSpread>("grdModeloIdaRecorrido");
    fraVuelta = Control<QGroupBox>("fraVuelta", QStringLiteral("Vuelta"));
    txtVueltaCodigo = caja("txtVueltaCodigo");
    txtVueltaHora = caja("txtVueltaHora");
    cmdQuitarAsignacion = Control<QPushButton>("cmdQuitarAsignacion");
    cmdQuitarAsignacion->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    cmdQuitarAsignacion->setToolTip(QStringLiteral("Quitar la vuelta"));
    fraSeleccionarVuelta = Control<QGroupBox>("fraSeleccionarVuelta", QStringLiteral("Seleccionar Vuelta"));
    grdModelos = Control<vaSpread>("grdModelos");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    txtModeloVueltaCodigo = caja("txtModeloVueltaCodigo");
    txtModeloVueltaHora = caja("txtModeloVueltaHora");
    txtModeloVueltaRecorrido = caja("txtModeloVueltaRecorrido");
    txtModeloVueltaOrigen = caja("txtModeloVueltaOrigen");
    txtModeloVueltaDestino = caja("txtModeloVueltaDestino");
    grdModeloVueltaRecorrido = Control<vaSpread>("grdModeloVueltaRecorrido");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdAceptar->setToolTip(QStringLiteral("Actualizar Modelo"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    // The candidates are picked as whole rows, while the two journey grids below are only for
    // viewing.
    grdModelos->SetOperationMode(ModoOperacion::Fila);
    for (vaSpread* g : {grdModeloIdaRecorrido, grdModeloVueltaRecorrido})
        g->SetOperationMode(ModoOperacion::SoloLectura);
    // Sizes are in twips, 1440 to the inch, so 5000 by 1900 asks for at least about 3.5 by 1.3
    // inches.
    for (vaSpread* g : {grdModeloIdaRecorrido, grdModelos, grdModeloVueltaRecorrido})
        g->setMinimumSize(FuncionesVarias::TwipsAPixeles(5000, this, Qt::Horizontal),
                          FuncionesVarias::TwipsAPixeles(1900, this, Qt::Vertical));
    for (QLineEdit* t : {txtCodigo, txtHora, txtVueltaCodigo, txtVueltaHora, txtModeloVueltaCodigo, txtModeloVueltaHora})
        t->setMaximumWidth(FuncionesVarias::TwipsAPixeles(1500, this, Qt::Horizontal));
    // No candidate yet: its journey grid shows no cells.
    grdModeloVueltaRecorrido->SetMaxRows(0);
    grdModeloVueltaRecorrido->SetMaxCols(0);

    namespace F = Formulario;
    F::Poner(fraVuelta, F::Fila({"Codigo", txtVueltaCodigo, "Hora", txtVueltaHora, cmdQuitarAsignacion, F::Estirar()}));
    F::Poner(fraModeloIda, F::Columna({
                               F::Campos({
                                   {"Codigo", txtCodigo, "Hora", txtHora},
                                   {"Recorrido", F::Control(txtRecorrido).Ocupa(3)},
                                   {"Origen", F::Control(txtOrigen).Ocupa(3)},
                                   {"Destino", F::Control(txtDestino).Ocupa(3)},
                               }),
                               F::Control(grdModeloIdaRecorrido).Estira(1),
                               fraVuelta,
                           }));
    F::Poner(fraSeleccionarVuelta, F::Columna({
                                       F::Control(grdModelos).Estira(1),
                                       F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}),
                                       F::Campos({
                                           {"Codigo", txtModeloVueltaCodigo, "Hora", txtModeloVueltaHora},
                                           {"Recorrido", F::Control(txtModeloVueltaRecorrido).Ocupa(3)},
                                           {"Origen", F::Control(txtModeloVueltaOrigen).Ocupa(3)},
                                           {"Destino", F::Control(txtModeloVueltaDestino).Ocupa(3)},
                                       }),
                                       F::Control(grdModeloVueltaRecorrido).Estira(1),
                                   }));
    F::Poner(this, F::Columna({F::Fila({F::Control(fraModeloIda).Estira(1), F::Control(fraSeleccionarVuelta).Estira(1)}).Estira(1),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));

    connect(cmdQuitarAsignacion, &QPushButton::clicked, this, &frmModelosAsignarVuelta::cmdQuitarAsignacion_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmModelosAsignarVuelta::Guardar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmModelosAsignarVuelta::cmdCancelar_Click);
    Opciones.AlSalirConCambios = {QStringLiteral("Desea salir sin guardar los cambios?"), vb::vbYesNo | vb::vbQuestion, QString()};
    NoSonCambios({this});
    // Row 0 is the header: a click there makes that column the one searched. Clicks on data rows
    // need nothing here, since the current-row signal connected in Form_Load handles them.
    connect(grdModelos, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_busqueda->SetColumnaBusqueda(col);
            m_busqueda->SetearColumnaBusqueda();
        }
    });
    connect(grdModelos, &vaSpread::KeyPress, this, [this](int* codigo) {
        namespace I = frmModelosAsignarVueltaInterno;
        // Whether it was Enter is kept before the code is set to 0, because the test at the end
        // still needs it. Enter is not passed to the search; other keys are. Guardar comes last,
        // as it may close the dialog.
        const bool enter = *codigo == I::kEnter;
        if (enter)
            *codigo = 0;
        else
            m_busqueda->ProcesarBusqueda(*codigo);
        // The search moved the cursor onto a shown row, whose candidate is loaded.
        if (m_busqueda->PrimeraFilaVisible() <= 0)
            grdModeloVueltaRecorrido->SetMaxRows(0);
        if (enter)
            Guardar();
    });
}

frmModelosAsignarVuelta::~frmModelosAsignarVuelta() = default;

// Starts a new outward journey: stops added earlier are dropped, so this must be called before
// RecorridoAgregarParada. The company is also the first argument of the queries and of both saves.
void frmModelosAsignarVuelta::SetEmpresa(const QString& empresa)
{
    m_empresa = empresa;
    m_paradas.clear();
}

// Stops must be added in travel order and before the form loads: the first and last become part of
// the origin and destination texts.
void frmModelosAsignarVuelta::RecorridoAgregarParada(const QString& parada, const QString& llega, const QString& sale)
{
    m_paradas.append({parada, llega, sale});
}

// Fills the window from what the caller has set. The search helper must exist before the
// candidates are loaded, because CargarGrillaModelosVuelta runs a search through it.
bool frmModelosAsignarVuelta::Form_Load()
{
    m_busqueda = std::make_unique<clsGrilla>();
    m_busqueda->SetGrilla(grdModelos);
    m_busqueda->SetLabelBusqueda(lblBusqueda);
    m_busqueda->SetColumnaBusqueda(1);
    txtCodigo->setText(Modelo);
    txtHora->setText(Hora);
    txtRecorrido->setText(Recorrido);
    txtVueltaCodigo->setText(ModeloVueltaCodigo);
    // An hour without a return code would mean nothing, so it is shown only when there is a code.
    txtVueltaHora->setText(ModeloVueltaCodigo.trimmed().isEmpty() ? QString() : ModeloVueltaHora);
    CargarRecorridoIda();
    const QString primera = m_paradas.isEmpty() ? QString() : m_paradas.constFirst().Parada;
    const QString ultima = m_paradas.isEmpty() ? QString() : m_paradas.constLast().Parada;
    namespace I = frmModelosAsignarVueltaInterno;
    // Joins the place with the first stop: "Norte  " and "Central" give "Norte - Central". With no
    // stops the text ends after the dash.
    txtOrigen->setText(I::SinBlancosFinales(Origen) + QStringLiteral(" - ") + primera);
    txtDestino->setText(I::SinBlancosFinales(Destino) + QStringLiteral(" - ") + ultima);
    CargarGrillaModelosVuelta();
    // No candidate is chosen until the cursor moves onto one.
    m_filaElegida = 0;
    grdModelos->clearSelection();
    grdModelos->setCurrentIndex(QModelIndex());
    // Connected only after the grid has been filled and its cursor cleared, so those steps don't
    // pick a candidate by themselves. Index rows count from 0 and grid rows from 1, so index row 4
    // is grid row 5. The comparison avoids loading the same candidate's journey twice.
    connect(grdModelos->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& actual) {
        if (actual.isValid() && actual.row() + 1 != m_filaElegida)
            MirarCandidato(actual.row() + 1);
    });
    cmdQuitarAsignacion->setEnabled(!ModeloVueltaCodigo.trimmed().isEmpty());
    return true;
}

void frmModelosAsignarVuelta::CargarRecorridoIda()
{
    QList<QStringList> filas;
    for (const Parada& p : m_paradas)
        filas << QStringList{p.Parada, p.Llega, p.Sale};
    FuncionesVarias::GrillaParadasHorarios(grdModeloIdaRecorrido, filas);
    frmModelosAsignarVueltaInterno::SoloLectura(grdModeloIdaRecorrido);
}

void frmModelosAsignarVuelta::CargarGrillaModelosVuelta()
{
    // Destino goes before Origen because a return runs the opposite way: for an outward trip from
    // A to B, the arguments are B, then A.
    Aplicacion()->CargarSQLMR(
        grdModelos, false, true,
        Llamada(QStringLiteral("frmModelosAsignarVuelta_Design")).Texto(m_empresa).Texto(Destino).Texto(Origen), false);
    // A model that is another model's return is no candidate; this model's own return is.
    for (int f = grdModelos->MaxRows(); f >= 1; --f) {
        const QString vueltaDe = CeldaModelos("VueltaDe", f).trimmed();
        // Rows are visited from last to first so that a deletion moves only rows already checked.
        // Deleting row 3 of 5 moves 4 and 5 up, and the loop goes on with 2; counting upwards
        // would skip the row that took the place of the deleted one.
        if (!vueltaDe.isEmpty() && vueltaDe != Modelo.trimmed())
            grdModelos->DeleteRows(f, 1);
    }
    if (grdModelos->MaxRows() > 0) {
        m_busqueda->SetTextoBusqueda(QString());
        m_busqueda->SetearColumnaBusqueda();
        m_busqueda->RealizarBusqueda();
    } else {
        Plataforma::MsgBoxAlMostrarse(this, QStringLiteral("No hay modelos disponibles para asociar como vuelta con esas paradas."),
                                      vb::vbInformation);
    }
}

QString frmModelosAsignarVuelta::CeldaModelos(const char* columna, int fila) const
{
    return frmModelosAsignarVueltaInterno::CeldaPorTitulo(grdModelos, columna, fila);
}

// The journey has to be loaded before the boxes, since ModeloVueltaCargarDatos takes the
// candidate's origin and destination from the journey grid.
void frmModelosAsignarVuelta::MirarCandidato(int fila)
{
    m_filaElegida = fila;
    CargarRecorridoVuelta(fila);
    ModeloVueltaCargarDatos(fila);
}

// The journey is looked up by the candidate's route and departure hour, read from its row, and not
// by its service code.
void frmModelosAsignarVuelta::CargarRecorridoVuelta(int fila)
{
    CursorEspera espera;
    Aplicacion()->CargarSQLMR(grdModeloVueltaRecorrido, false, true,
                              Llamada(QStringLiteral("Modelos_Recorrido_Grilla2"))
                                  .Texto(m_empresa)
                                  .Texto(CeldaModelos("Camino", fila))
                                  .Texto(CeldaModelos("Hora", fila)),
                              false);
    frmModelosAsignarVueltaInterno::SoloLectura(grdModeloVueltaRecorrido);
}

void frmModelosAsignarVuelta::ModeloVueltaCargarDatos(int fila)
{
    namespace I = frmModelosAsignarVueltaInterno;
    txtModeloVueltaCodigo->setText(CeldaModelos("Servicio", fila));
    txtModeloVueltaHora->setText(CeldaModelos("Hora", fila));
    txtModeloVueltaRecorrido->setText(CeldaModelos("Camino", fila));
    const vaSpread* g = grdModeloVueltaRecorrido;
    // Origin and destination are the first and last stops of the journey just loaded. If it has no
    // rows, both boxes are left empty.
    txtModeloVueltaOrigen->setText(I::CeldaPorTitulo(g, "Descripcion", 1));
    txtModeloVueltaDestino->setText(I::CeldaPorTitulo(g, "Descripcion", g->MaxRows()));
}

// A removal is pending when the box is empty but the stored code is not. With code "120" loaded
// this is false, turns true once Desvincular clears the box, and stays false for a model that had
// no return.
bool frmModelosAsignarVuelta::HayDesasignacion() const
{
    return txtVueltaCodigo->text().trimmed().isEmpty() && !ModeloVueltaCodigo.trimmed().isEmpty();
}

// Row 0 means that nothing is chosen. The upper bound rejects a row number beyond the grid's
// current rows.
bool frmModelosAsignarVuelta::HayModeloSeleccionado() const
{
    return m_filaElegida > 0 && m_filaElegida <= grdModelos->MaxRows();
}

void frmModelosAsignarVuelta::cmdQuitarAsignacion_Click()
{
    if (txtVueltaCodigo->text().trimmed().isEmpty())
        return;
    // "No" is the default button, so pressing Enter by reflex keeps the pairing.
    if (Plataforma::MsgBox(QStringLiteral("Desea desasignar el modelo ") + txtVueltaCodigo->text() + QStringLiteral(" como vuelta de ")
                               + Modelo + QStringLiteral("?"),
                           vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2)
        == vb::vbYes)
        Desvincular();
}

// Changes only the screen. ModeloVueltaCodigo must keep its value, because HayDesasignacion
// compares it with the emptied box and Guardar names it in its question. The red background marks
// the removal as pending until it is saved.
void frmModelosAsignarVuelta::Desvincular()
{
    if (ModeloVueltaCodigo.isEmpty())
        return;
    txtVueltaCodigo->clear();
    txtVueltaHora->clear();
    for (QLineEdit* t : {txtVueltaCodigo, txtVueltaHora}) {
        QPalette paleta = t->palette();
        paleta.setColor(QPalette::Base, QColor(255, 0, 0));
        t->setPalette(paleta);
    }
    cmdQuitarAsignacion->setEnabled(false);
}

// A chosen candidate takes precedence over a pending removal: if the user removes the old return
// and then picks another, only the linking call is made. Answering anything but yes, or a call
// that returns -1, leaves the dialog open and the stored return unchanged.
void frmModelosAsignarVuelta::Guardar()
{
    ClsAplicacion& app = *Aplicacion();
    if (!HayDesasignacion() && !HayModeloSeleccionado()) {
        Plataforma::MsgBox(QStringLiteral("No se realizaron modificaciones"), vb::vbInformation);
        return;
    }
    if (HayModeloSeleccionado()) {
        // Code and hour are read from the grid before the call, so the values asked about are the
        // same ones sent and stored.
        const QString vuelta = CeldaModelos("Servicio", m_filaElegida);
        const QString hora = CeldaModelos("Hora", m_filaElegida);
        QString pregunta = QStringLiteral("¿ Desea vincular el modelo ") + Modelo + QStringLiteral(" al modelo ") + vuelta
                           + QStringLiteral(" ? \r\n\r\nAdvertencia: Si hay puesta a la venta automatica se inactivará.");
        if (!ModeloVueltaCodigo.trimmed().isEmpty())
            pregunta += QStringLiteral("\rSe eliminara la vinculacion actual al servicio ") + ModeloVueltaCodigo;
        if (Plataforma::MsgBox(pregunta, vb::vbYesNo | vb::vbQuestion) != vb::vbYes)
            return;
        // A refused pairing changed nothing: the driver's message said why, and the dialog stays for another choice.
        if (app.EjecutarSQL(Llamada(QStringLiteral("Modelos_IdaVuelta_Vincular")).Texto(m_empresa).Texto(Modelo).Texto(vuelta).Texto(app.Usuario))
            == -1)
            return;
        Plataforma::MsgBox(QStringLiteral("Se vincularon los servicios correctamente."), vb::vbInformation);
        // The fields are updated only after the call has succeeded and before Salir, which passes
        // them on to the editor.
        ModeloVueltaCodigo = vuelta;
        ModeloVueltaHora = hora;
        Salir();
        return;
    }
    // Reached only with a removal pending and no candidate chosen.
    if (Plataforma::MsgBox(QStringLiteral("Desea desvincular el servicio ") + ModeloVueltaCodigo + QStringLiteral(" como vuelta de ")
                               + txtCodigo->text() + QStringLiteral("?"),
                           vb::vbYesNo | vb::vbQuestion)
        != vb::vbYes)
        return;
    if (app.EjecutarSQL(Llamada(QStringLiteral("Modelos_IdaVuelta_Desvincular"))
                            .Texto(m_empresa.trimmed())
                            .Texto(txtCodigo->text().trimmed())
                            .Texto(app.Usuario))
        == -1)
        return;
    Plataforma::MsgBox(QStringLiteral("Se desvincularon los servicios correctamente."), vb::vbInformation);
    // Both are emptied so that Salir hands the editor a blank return.
    ModeloVueltaCodigo.clear();
    ModeloVueltaHora.clear();
    Salir();
}

// Common ending of both successful saves. The editor is told only when ModificandoModelo is set
// and there is a calling window; after an unlink it receives empty code and hour.
void frmModelosAsignarVuelta::Salir()
{
    if (ModificandoModelo)
        if (Ventana* editor = Llamador())
            editor->Fijar("Ida", true).Fijar("VueltaHora", ModeloVueltaHora).Fijar("VueltaCodigo", ModeloVueltaCodigo);
    // The planning board reloads its models once the dialog is closed.
    CerrarGuardado();
}

void frmModelosAsignarVuelta::cmdCancelar_Click() { close(); }

ZOLM_VENTANA(frmModelosAsignarVuelta)

#include "moc_frmModelosAsignarVuelta.cpp"

/*
 * Builds or edits a journey by ticking stops of a route in a grid and giving each its minutes and
 * wait, then saves everything in one batch. Choosing a route loads its stops, and an existing
 * journey can serve as the starting point. Ticking a stop leads to RecalcularDistancias, which
 * sets kilometres, locks and total and ends in CalcularVelocidades. It works in three modes: add,
 * modify (TipoOperacion 1) and ServiciosEventual, whose points come from a temporary table. While
 * m_cargando is true the handlers ignore changes made by the code itself. The result reaches the
 * calling window through Fijar.
 */
#include "frmRecorridosABM.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmRecorridosABMInterno {

const QColor kAmarillo(255, 255, 128);
const QColor kBlanco(255, 255, 255);
const QColor kGris(220, 220, 220);
const QColor kRojo(255, 0, 0);
const QColor kNegro(0, 0, 0);
// Top limit in minutes for a section and for a wait, 25 hours. Its negative is the lower limit of
// a section where negative minutes are allowed.
constexpr int kMaximoMinutos = 1500;

// A whole number of a cell; nothing when the text is none.
std::optional<int> EnteroDe(const QString& texto)
{
    // An empty cell, "abc" and "12.5" give nothing, while "0" gives 0 and "-5" gives -5.
    // CalcularVelocidades needs this difference to tell a missing time from a zero.
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace frmRecorridosABMInterno
} // namespace

frmRecorridosABM::frmRecorridosABM(QWidget* padre) : Ventana(padre, QStringLiteral("Agregar Recorrido"))
{
    lblCodigoRecorrido = Control<QLabel>("lblCodigoRecorrido", QStringLiteral("Código:"));
    txtCodigoRecorrido = Control<fpText>("txtCodigoRecorrido");
    // With the check for fewer than 3 characters in ValidarAlta, this makes the code of a new
    // journey exactly three long.
    txtCodigoRecorrido->setMaxLength(3);
    txtCodigoRecorrido->setToolTip(QStringLiteral("CTRL-A para la ayuda de recorridos ya ingresados"));
    lblCodigoRecorrido->setBuddy(txtCodigoRecorrido);
    cmdMostrarAyuda = Control<QPushButton>("cmdMostrarAyuda");
    cmdMostrarAyuda->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdMostrarAyuda->setToolTip(QStringLiteral("Ayuda de recorridos ya ingresados (CTRL-A sobre el codigo)"));
    lblRuta = Control<QLabel>("lblRuta", QStringLiteral("Ruta:"));
    cmbRutas = Control<CuadroCombo>("cmbRutas");
    cmbRutas->setToolTip(QStringLiteral("CTRL-S para la selección de rutas"));
    cmbRutas->setMinimumContentsLength(36);
    lblRuta->setBuddy(cmbRutas);
    cmdSeleccionarRutas = Control<QPushButton>("cmdSeleccionarRutas", QStringLiteral("..."));
    cmdSeleccionarRutas->setFixedWidth(32);
    cmdSeleccionarRutas->setToolTip(QStringLiteral("Selección de rutas (CTRL-S sobre el combo)"));
    lblCrear = Control<QLabel>("lblCrear", QStringLiteral("Crear a partir del recorrido:"));
    cmbRecorridos = Control<CuadroCombo>("cmbRecorridos");
    cmbRecorridos->setToolTip(QStringLiteral("CTRL-S para la selección de recorridos"));
    cmdSeleccionarRecorridos = Control<QPushButton>("cmdSeleccionarRecorridos", QStringLiteral("..."));
    cmdSeleccionarRecorridos->setFixedWidth(32);
    cmdSeleccionarRecorridos->setToolTip(QStringLiteral("Selección de recorridos (CTRL-S sobre el combo)"));
    Label1 = Control<QLabel>("Label1", QStringLiteral("Comentario"));
    txtComentario = Control<fpText>("txtComentario");
    txtComentario->setMaxLength(50);
    lblKms = Control<QLabel>("lblKms", QStringLiteral("Kms:"));
    lblDistancia = Control<QLabel>("lblDistancia");
    Label2 = Control<QLabel>("Label2", QStringLiteral("Km./H Promedio"));
    lblKmHoraPromedio = Control<QLabel>("lblKmHoraPromedio");
    for (QLabel* l : {lblDistancia, lblKmHoraPromedio}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    fraInActivo = Control<QGroupBox>("fraInActivo");
    chkInActivo = Control<QCheckBox>("chkInActivo", QStringLiteral("Inactivo"));
    txtInActivoComentario = Control<fpText>("txtInActivoComentario");
    grdRecorridos = Control<vaSpread>("grdRecorridos");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    auto* inactivo = new QHBoxLayout(fraInActivo);
    inactivo->addWidget(chkInActivo);
    inactivo->addWidget(txtInActivoComentario, 1);
    // The state and its comment are only shown here; they are changed with the commands of the
    // journey list.
    chkInActivo->setEnabled(false);
    txtInActivoComentario->setReadOnly(true);

    auto* datos = new QGridLayout;
    datos->addWidget(lblCodigoRecorrido, 0, 0);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(txtCodigoRecorrido);
    codigo->addWidget(cmdMostrarAyuda);
    codigo->addStretch(1);
    datos->addLayout(codigo, 0, 1);
    datos->addWidget(lblRuta, 1, 0);
    datos->addWidget(cmbRutas, 1, 1);
    datos->addWidget(cmdSeleccionarRutas, 1, 2);
    datos->addWidget(lblCrear, 2, 0);
    datos->addWidget(cmbRecorridos, 2, 1);
    datos->addWidget(cmdSeleccionarRecorridos, 2, 2);
    datos->addWidget(Label1, 3, 0);
    datos->addWidget(txtComentario, 3, 1, 1, 2);
    auto* totales = new QGridLayout;
    totales->addWidget(lblKms, 0, 0);
    totales->addWidget(lblDistancia, 0, 1);
    totales->addWidget(Label2, 1, 0);
    totales->addWidget(lblKmHoraPromedio, 1, 1);
    totales->addWidget(fraInActivo, 2, 0, 1, 2);
    totales->setRowStretch(3, 1);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(datos, 3);
    arriba->addLayout(totales, 2);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(grdRecorridos, 1);
    capa->addLayout(Formulario::Botones({}, {cmdAgregar, cmdCancelar}).Layout());
    resize(900, 600);

    ComboBusqueda* rutas = CatalogosPlanificacion::ConectarCombo(cmbRutas, cmdSeleccionarRutas, QStringLiteral("Rutas"),
                                                                 CatalogosPlanificacion::EnterCombo::BuscaTexto);
    // An empty text is accepted, as no route chosen yet. One that matches no route is wiped and
    // the focus returns to the combo.
    connect(rutas, &ComboBusqueda::Elegido, this, [this] {
        if (!cmbRutas->currentText().trimmed().isEmpty() && !FuncionesVarias::ComboValidarCodigo(cmbRutas)) {
            Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar una Ruta Valida"));
            cmbRutas->setEditText(QString());
            cmbRutas->setFocus();
        }
    });
    // Index -1 means no route. When modifying, CargarRecorridoModificar loads the stops itself,
    // and loading them here as well would wipe the ticks and minutes.
    connect(cmbRutas, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0 && !m_cargando && TipoOperacion != 1)
            RutaElegida();
    });
    connect(cmbRutas, &QComboBox::editTextChanged, this, [this](const QString& texto) {
        if (m_cargando || texto.trimmed().isEmpty())
            return;
        // Text that matches no route empties the grid, so the stops of the earlier route can't be
        // saved under another code. While the code still matches, the rows stay.
        if (FuncionesVarias::ComboBuscarCodigo(cmbRutas, CuadroCombo::CodigoDe(texto)) < 0)
            grdRecorridos->SetMaxRows(0);
    });
    CatalogosPlanificacion::ConectarCombo(cmbRecorridos, cmdSeleccionarRecorridos, QStringLiteral("Recorridos"),
                                          CatalogosPlanificacion::EnterCombo::BuscaTexto);
    connect(cmbRecorridos, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice < 0 || m_cargando)
            return;
        const QString texto = cmbRecorridos->itemText(indice);
        // "(Nuevo)" starts from zeros. Another entry copies the points, minutes and waits of that
        // journey, and then the kilometres have to be worked out again, because only ticks and
        // times are copied.
        if (texto == QLatin1String("(Nuevo)")) {
            LimpiarTiempos();
        } else {
            CargarItemsRecorrido(texto);
            RecalcularDistancias();
        }
    });
    // FormatearGrilla locks the tick column, so the user's ticks go through AlternarPunto, from
    // here or from the keyboard handler below.
    connect(grdRecorridos, &vaSpread::Click, this, [this](int col, int fila) {
        if (col == ColPunto && fila > 0)
            AlternarPunto(fila);
    });
    connect(grdRecorridos, &vaSpread::KeyPress, this, [this](int* codigo) {
        const int col = grdRecorridos->ActiveCol();
        const int fila = grdRecorridos->ActiveRow();
        if (col == ColPunto && (*codigo == Plataforma::Tecla::Espacio || *codigo == Plataforma::Tecla::Enter)) {
            // The key is set to 0 even on the header row, so the grid does nothing of its own with
            // it.
            if (fila > 0)
                AlternarPunto(fila);
            *codigo = 0;
            return;
        }
        // Digits and the editing keys pass. A minus sign passes only in the minutes column, and
        // other characters are dropped by setting the code to 0.
        if (*codigo == Plataforma::Tecla::Espacio || *codigo == Plataforma::Tecla::Enter
            || *codigo == Plataforma::Tecla::Retroceso || (*codigo >= '0' && *codigo <= '9'))
            return;
        // Below zero only where sections of negative minutes are allowed.
        if (*codigo == '-' && col == ColTiempo && PermiteTramosNegativos == 1)
            return;
        *codigo = 0;
    });
    connect(grdRecorridos, &vaSpread::Change, this, [this](int col, int fila) {
        // The code's own SetText calls may come back as changes; without this test the
        // recalculation would set itself off.
        if (m_cargando || fila < 1)
            return;
        // New minutes also move the limit of the wait, so they take the longer way; a new wait
        // changes only the speeds.
        if (col == ColTiempo)
            MinutosCambiados(fila);
        else if (col == ColEspera)
            CalcularVelocidades();
    });
    connect(cmdMostrarAyuda, &QPushButton::clicked, this, [this] {
        MostrarAyudaRecorridos();
        // When modifying, the code field is disabled and can't take the focus.
        if (txtCodigoRecorrido->isEnabled())
            txtCodigoRecorrido->setFocus();
    });
    connect(cmdAgregar, &QPushButton::clicked, this, &frmRecorridosABM::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    VigilarCambios({this});
    txtCodigoRecorrido->installEventFilter(this);
    cmdAgregar->installEventFilter(this);
    cmdCancelar->installEventFilter(this);
}

// Watches the code field for Ctrl+A and for the focus leaving it, and the two buttons for the
// mouse coming over them. Events go on to the base class in every case.
bool frmRecorridosABM::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtCodigoRecorrido) {
        if (evento->type() == QEvent::KeyRelease) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            // Bit 2 of the VB shift state is Ctrl, so this is Ctrl+A, caught when the key is
            // released.
            if (tecla->key() == Qt::Key_A && (Plataforma::EstadoShiftVb(tecla) & 2))
                MostrarAyudaRecorridos();
        } else if (evento->type() == QEvent::FocusOut && focusWidget() != objeto && TipoOperacion == 0
                   && txtCodigoRecorrido->isEnabled() && ExisteRecorrido()) {
            // Reached only in an add, once the focus has gone to another control of this window.
            // If the whole window loses it, focusWidget() still gives this field and the server
            // isn't asked.
            Plataforma::MostrarMensaje(QStringLiteral("Ese código de recorrido ya existe"));
            txtCodigoRecorrido->setFocus();
        }
    } else if (evento->type() == QEvent::Enter && (objeto == cmdAgregar || objeto == cmdCancelar)) {
        // The button takes the focus as soon as the pointer enters it, so the field being edited
        // loses it before the click. For the code field this runs the check above.
        static_cast<QWidget*>(objeto)->setFocus();
    }
    return Ventana::eventFilter(objeto, evento);
}

void frmRecorridosABM::closeEvent(QCloseEvent* evento)
{
    // When PuedeSalir gives false the window stays open and the caller is told nothing.
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    // Closing without saving tells the list that nothing changed. After a save m_grabado is true,
    // so the result GrabarRecorrido has already passed on isn't overwritten. With
    // ServiciosEventual the caller gets a value only when a journey was saved.
    if (!m_grabado && !ServiciosEventual)
        if (Ventana* lista = Llamador())
            lista->Fijar("Exito", false);
    Ventana::closeEvent(evento);
}

// ---- load

bool frmRecorridosABM::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtComentario, false);
    NEEDED1::ConfigurarTexto(txtInActivoComentario, false);
    NEEDED1::ConfigurarTexto(txtCodigoRecorrido, false);
    grdRecorridos->SetMaxRows(0);
    grdRecorridos->SetMaxCols(0);
    // The routes come before the branches below, which look for CodigoRuta among them.
    CargarComboRutas();
    chkInActivo->setChecked(InActivo == 1);
    txtInActivoComentario->setText(InactivoComentario);
    if (ServiciosEventual) {
        setWindowTitle(QStringLiteral("Agregar Recorrido"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{lblCrear, cmbRecorridos, cmdSeleccionarRecorridos, fraInActivo})
            w->hide();
        cmbRutas->setEditText(CodigoRuta.trimmed());
        FuncionesVarias::ComboValidarCodigo(cmbRutas);
        // When the route is found in the list, selecting it has already loaded its stops through
        // currentIndexChanged and RutaElegida. This is for a route that isn't there: its stops are
        // asked for with the first two characters of the code.
        if (cmbRutas->currentIndex() < 0)
            CargarParadasRuta(CodigoRuta.trimmed().left(2));
        cmbRutas->setEnabled(false);
        cmdSeleccionarRutas->setEnabled(false);
        // Needs the rows of the route in the grid, since it only ticks rows that exist.
        CargarRecorridoEventual();
    } else if (TipoOperacion == 1) {
        setWindowTitle(QStringLiteral("Modificar Recorrido"));
        cmdSeleccionarRutas->setEnabled(false);
        lblCrear->hide();
        cmbRecorridos->hide();
        cmdSeleccionarRecorridos->hide();
        fraInActivo->show();
        CargarRecorridoModificar();
    } else {
        setWindowTitle(QStringLiteral("Agregar Recorrido"));
        fraInActivo->hide();
    }
    return true;
}

void frmRecorridosABM::CargarComboRutas()
{
    // Raised so that filling the combo doesn't load the stops of whichever route becomes current.
    // The combo is left with no route selected and no text.
    m_cargando = true;
    bool guardado = false;
    Aplicacion()->ComboCargarSQL(
        Llamada(QStringLiteral("Rutas_CB_Completo")).Texto(Empresa), cmbRutas, guardado);
    cmbRutas->setCurrentIndex(-1);
    cmbRutas->setEditText(QString());
    m_cargando = false;
}

void frmRecorridosABM::RutaElegida()
{
    if (!FuncionesVarias::ComboValidarCodigo(cmbRutas)) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar una Ruta Valida"));
        cmbRutas->setEditText(QString());
        cmbRutas->setFocus();
        return;
    }
    // The first two characters of the text are the route's code: "12 Costa" asks for route "12".
    CargarParadasRuta(cmbRutas->currentText().left(2));
}

// Loads the stops of a route and, in an add or with ServiciosEventual, the journeys that can serve
// as a base, which come as the second result of the same call. Ticks and times start again from
// zero in those modes.
void frmRecorridosABM::CargarParadasRuta(const QString& ruta)
{
    ClsAplicacion* app = Aplicacion();
    m_cargando = true;
    app->CargarSQL(
        grdRecorridos,
        Llamada(QStringLiteral("Recorridos_Rutas_Items_Grilla2")).Texto(Empresa).Texto(ruta),
        false, true);
    const bool plantillas = TipoOperacion == 0 || ServiciosEventual;
    if (plantillas && app->HayMasResultados()) {
        app->ComboCargarSQLMR(cmbRecorridos, Sentencia::Pendiente());
        cmbRecorridos->insertItem(0, QStringLiteral("(Nuevo)"));
    }
    m_cargando = false;
    if (plantillas) {
        // Covers a call that brought no second result, so that index 0 exists for the selection
        // below.
        if (cmbRecorridos->count() == 0)
            cmbRecorridos->addItem(QStringLiteral("(Nuevo)"));
        // Going through -1 makes sure that choosing 0 counts as a change, because Qt sends no
        // signal for an index that is already current. The handler skips -1 and for 0 runs
        // LimpiarTiempos, which also formats the grid. It must come after m_cargando is lowered,
        // or the handler would return at once.
        cmbRecorridos->setCurrentIndex(-1);
        cmbRecorridos->setCurrentIndex(0);
    } else {
        // When modifying, the combo of base journeys isn't used, so the format has to be given
        // here.
        FormatearGrilla();
    }
}

// Sets tick, minutes, wait and speed to "0" in each row and formats the grid again, which locks
// the minutes and waits until RecalcularDistancias opens those of the ticked rows.
void frmRecorridosABM::LimpiarTiempos()
{
    m_cargando = true;
    for (int f = 1; f <= grdRecorridos->MaxRows(); ++f)
        for (int c : {int(ColPunto), int(ColTiempo), int(ColEspera), int(ColVelocidad)})
            grdRecorridos->SetText(c, f, QStringLiteral("0"));
    m_cargando = false;
    FormatearGrilla();
}

void frmRecorridosABM::MarcarCelda(int col, int fila, bool amarilla, bool bloqueada)
{
    namespace I = frmRecorridosABMInterno;
    grdRecorridos->Celda(col, fila).SetBackColor(amarilla ? I::kAmarillo : I::kBlanco).SetLock(bloqueada);
}

void frmRecorridosABM::FormatearGrilla()
{
    namespace I = frmRecorridosABMInterno;
    vaSpread* g = grdRecorridos;
    const int n = g->MaxRows();
    g->SetReDraw(false);
    // Row 1 and row n are treated apart below, which makes sense only with rows loaded.
    if (n > 0) {
        g->Celdas(ColParada, 1, ColKms, n).SetLock(true).SetBackColor(I::kAmarillo);
        // The kilometres from the previous ticked point depend on the ticks, so what the query
        // brought is cleared and RecalcularDistancias fills the column.
        g->Celdas(ColKms, 1, ColKms, n).Clear();
        g->Celdas(ColPunto, 1, ColPunto, n).SetLock(true).SetBackColor(I::kBlanco);
        CatalogosPlanificacion::FormatearCasillas(g, ColPunto);
        g->Celdas(ColPunto, 1, ColPunto, n).SetBackColor(I::kBlanco);
        // Locked at first; RecalcularDistancias unlocks the ticked rows. The lower limit is 1
        // minute, or -1500 where negative sections are allowed.
        g->Celdas(ColTiempo, 1, ColTiempo, n)
            .SetCellType(TipoCelda::Entero)
            .SetTypeFloatMin(PermiteTramosNegativos == 1 ? -I::kMaximoMinutos : 1)
            .SetTypeFloatMax(I::kMaximoMinutos)
            .SetLock(true)
            .SetBackColor(I::kBlanco);
        g->Celdas(ColEspera, 1, ColEspera, n)
            .SetCellType(TipoCelda::Entero)
            .SetTypeFloatMin(0)
            .SetTypeFloatMax(I::kMaximoMinutos)
            .SetLock(true)
            .SetBackColor(I::kBlanco);
        g->Celdas(ColKms, 1, ColKms, n).SetTypeHAlign(AlineacionH::Derecha);
        g->Celdas(ColKmsRuta, 1, ColKmsRuta, n).SetTypeHAlign(AlineacionH::Derecha);
        g->Celdas(ColVelocidad, 1, ColVelocidad, n)
            .SetLock(true)
            .SetBackColor(I::kGris)
            .SetForeColor(I::kNegro)
            .SetFontBold(false)
            .SetTypeHAlign(AlineacionH::Derecha);
        // The first stop has no earlier one to count minutes from and no wait, and the last one
        // has no wait because the journey ends there.
        MarcarCelda(ColTiempo, 1, true, true);
        MarcarCelda(ColEspera, 1, true, true);
        MarcarCelda(ColEspera, n, true, true);
        g->SetColWidth(ColDescripcion, qMax(g->ColWidth(ColDescripcion), 28.0));
        for (int c : {int(ColKms), int(ColKmsRuta)})
            g->SetColWidth(c, 10);
        for (int c : {int(ColTiempo), int(ColEspera), int(ColVelocidad)})
            g->SetColWidth(c, 7);
    }
    g->SetReDraw(true);
}

// Copies ticks, minutes and waits of a saved journey onto the route's rows, matching by stop code.
// The route must be in the grid already, and the caller has to run RecalcularDistancias afterwards
// for the kilometres and locks.
void frmRecorridosABM::CargarItemsRecorrido(const QString& recorrido)
{
    ClsAplicacion* app = Aplicacion();
    struct Punto {
        QString loc;
        QString tiempo;
        QString espera;
    };
    QList<Punto> puntos;
    if (app->ConsultarSQL(
            Llamada(QStringLiteral("Recorridos_Items_Grilla2")).Texto(Empresa).Texto(recorrido)))
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
            puntos.append({app->Campo(QStringLiteral("Loc")).trimmed(), app->Campo(QStringLiteral("Tiempo")).trimmed(),
                           app->Campo(QStringLiteral("TiempoEspera")).trimmed()});
    grdRecorridos->SetReDraw(false);
    LimpiarTiempos();
    // LimpiarTiempos lowers the flag when it ends, so it is raised only after that call.
    m_cargando = true;
    // Each point goes to the first row with its code; a point that isn't among the route's stops
    // is passed over.
    for (const Punto& p : puntos)
        for (int f = 1; f <= grdRecorridos->MaxRows(); ++f)
            if (grdRecorridos->GetText(ColParada, f).trimmed() == p.loc) {
                grdRecorridos->SetText(ColPunto, f, QStringLiteral("1"));
                grdRecorridos->SetText(ColTiempo, f, p.tiempo);
                grdRecorridos->SetText(ColEspera, f, p.espera);
                // The wait must be shorter than the section: 30 minutes allow up to 29. With 0 or
                // fewer minutes the limit is 0.
                grdRecorridos->Celda(ColEspera, f).SetTypeFloatMax(qMax(0, p.tiempo.toInt() - 1));
                break;
            }
    m_cargando = false;
    grdRecorridos->SetReDraw(true);
}

// Ticks the points of the temporary table, matching by the first three characters of the locality.
// Only minutes come from there, so the waits keep the "0" set when the stops were loaded.
void frmRecorridosABM::CargarRecorridoEventual()
{
    ClsAplicacion* app = Aplicacion();
    QList<QPair<QString, QString>> puntos;
    if (app->ConsultarSQL(Llamada(QStringLiteral("Servicios_Eventual_RutaTmp_Gri"))))
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
            puntos.append(
                {app->Campo(QStringLiteral("Localidad")).left(3), app->Campo(QStringLiteral("Tiempo")).trimmed()});
    m_cargando = true;
    for (const auto& [parada, tiempo] : puntos)
        for (int f = 1; f <= grdRecorridos->MaxRows(); ++f)
            if (grdRecorridos->GetText(ColParada, f).trimmed() == parada.trimmed()) {
                grdRecorridos->SetText(ColPunto, f, QStringLiteral("1"));
                grdRecorridos->SetText(ColTiempo, f, tiempo);
                break;
            }
    if (grdRecorridos->MaxRows() > 0)
        grdRecorridos->Celdas(ColKms, 1, ColKmsRuta, grdRecorridos->MaxRows()).SetLock(true);
    m_cargando = false;
    RecalcularDistancias();
}

void frmRecorridosABM::CargarRecorridoModificar()
{
    txtCodigoRecorrido->setText(CodigoRecorrido);
    txtCodigoRecorrido->setEnabled(false);
    // Raised because writing the route's text sets off the combo's handlers, and the one for typed
    // text can empty the grid.
    m_cargando = true;
    cmbRutas->setEditText(CodigoRuta.trimmed());
    FuncionesVarias::ComboValidarCodigo(cmbRutas);
    m_cargando = false;
    cmbRutas->setEnabled(false);
    lblDistancia->setText(QString::number(Distancia));
    txtComentario->setText(Comentario.trimmed());
    // If the combo is left without a code, the route the list handed over is used.
    CargarParadasRuta(cmbRutas->currentText().left(2).trimmed().isEmpty() ? CodigoRuta.trimmed()
                                                                          : cmbRutas->currentText().left(2));
    CargarItemsRecorrido(CodigoRecorrido);
    RecalcularDistancias();
    // Comes last, because RecalcularDistancias paints the cells of ticked rows white again.
    if (SoloTiemposEspera)
        BloquearSalvoEspera();
}

void frmRecorridosABM::BloquearSalvoEspera()
{
    namespace I = frmRecorridosABMInterno;
    const int n = grdRecorridos->MaxRows();
    if (n == 0)
        return;
    // Two ranges, so that the wait column is left out and keeps the locks RecalcularDistancias
    // gave it: open in ticked rows between the first and the last of the route.
    grdRecorridos->Celdas(1, 1, ColKmsRuta, n).SetLock(true).SetBackColor(I::kAmarillo);
    grdRecorridos->Celdas(ColVelocidad, 1, grdRecorridos->MaxCols(), n).SetLock(true).SetBackColor(I::kAmarillo);
}

// ---- points, minutes and speeds

bool frmRecorridosABM::Marcado(int fila) const
{
    return grdRecorridos->GetText(ColPunto, fila).trimmed() == QLatin1String("1");
}

// A text that is no whole number counts as 0 here. Code that must tell an empty cell from a zero
// uses EnteroDe directly.
int frmRecorridosABM::Entero(int col, int fila) const
{
    return frmRecorridosABMInterno::EnteroDe(grdRecorridos->GetText(col, fila)).value_or(0);
}

void frmRecorridosABM::AlternarPunto(int fila)
{
    // With ServiciosEventual the points are given, and with SoloTiemposEspera only waits may
    // change, so in both cases clicks and keys on the tick do nothing.
    if (ServiciosEventual || SoloTiemposEspera || fila < 1 || fila > grdRecorridos->MaxRows())
        return;
    m_cargando = true;
    if (Marcado(fila)) {
        grdRecorridos->SetText(ColPunto, fila, QStringLiteral("0"));
        grdRecorridos->SetText(ColTiempo, fila, QStringLiteral("0"));
        grdRecorridos->SetText(ColEspera, fila, QStringLiteral("0"));
    } else {
        grdRecorridos->SetText(ColPunto, fila, QStringLiteral("1"));
    }
    m_cargando = false;
    // One tick also changes the following ticked stop, whose distance now starts elsewhere, so the
    // whole grid is worked out again.
    RecalcularDistancias();
}

// Adds the route's kilometres from the row after the previous ticked one up to this one, so stops
// skipped in between still count. With rows 1 and 4 ticked and 10, 15 and 20 km in rows 2 to 4,
// row 4 gets 45. Without an earlier tick the distance is 0.
double frmRecorridosABM::CalcularKmDesdeAnterior(int fila) const
{
    int anterior = 0;
    for (int f = fila - 1; f >= 1 && !anterior; --f)
        if (Marcado(f))
            anterior = f;
    if (!anterior)
        return 0;
    double km = 0;
    for (int f = anterior + 1; f <= fila; ++f)
        km += CatalogosPlanificacion::Numero(grdRecorridos->GetText(ColKmsRuta, f));
    return km;
}

// Goes through the rows setting kilometres and deciding which minutes and waits can be edited,
// then renews the total and the speeds. It has to run after any change of ticks.
void frmRecorridosABM::RecalcularDistancias()
{
    vaSpread* g = grdRecorridos;
    const int n = g->MaxRows();
    double total = 0;
    m_cargando = true;
    g->SetReDraw(false);
    for (int f = 1; f <= n; ++f) {
        if (Marcado(f)) {
            const double km = CalcularKmDesdeAnterior(f);
            g->SetText(ColKms, f, QString::number(km, 'f', 3));
            total += km;
            // This is the first row of the route, not the first ticked one. When the journey
            // starts further down, its minutes can be edited, but ValidarTiempos skips them and
            // GrabarRecorrido sends 0.
            if (f == 1) {
                g->SetText(ColTiempo, f, QStringLiteral("0"));
                g->SetText(ColEspera, f, QStringLiteral("0"));
                MarcarCelda(ColTiempo, f, true, true);
                MarcarCelda(ColEspera, f, true, true);
            } else {
                MarcarCelda(ColTiempo, f, false, SoloTiemposEspera);
                if (f == n) {
                    g->SetText(ColEspera, f, QStringLiteral("0"));
                    MarcarCelda(ColEspera, f, true, true);
                } else {
                    MarcarCelda(ColEspera, f, false, false);
                }
            }
        } else {
            // A stop outside the journey keeps no times, so ticking it later starts from 0 and old
            // minutes don't come back.
            g->SetText(ColKms, f, QString());
            g->SetText(ColTiempo, f, QStringLiteral("0"));
            g->SetText(ColEspera, f, QStringLiteral("0"));
            g->Celda(ColTiempo, f).SetLock(true);
            g->Celda(ColEspera, f).SetLock(true);
        }
    }
    g->SetReDraw(true);
    m_cargando = false;
    lblDistancia->setText(CatalogosPlanificacion::Kilometros(total));
    // Kept as a number for the save, because the label holds formatted text.
    DistanciaTotal = total;
    CalcularVelocidades();
}

void frmRecorridosABM::MinutosCambiados(int fila)
{
    const int minutos = Entero(ColTiempo, fila);
    grdRecorridos->Celda(ColEspera, fila).SetTypeFloatMax(qMax(0, minutos - 1));
    const auto espera = frmRecorridosABMInterno::EnteroDe(grdRecorridos->GetText(ColEspera, fila));
    // A wait as long as the section or longer goes back to 0: with the minutes lowered to 20, a
    // wait of 25 is reset and one of 15 stays. The flag is raised so the write isn't taken for an
    // edit.
    if (espera && *espera != 0 && *espera >= minutos) {
        m_cargando = true;
        grdRecorridos->SetText(ColEspera, fila, QStringLiteral("0"));
        m_cargando = false;
    }
    CalcularVelocidades();
}

// Works out the speed of each ticked row from its kilometres and its minutes less the wait, and
// then the average. It reads ColKms, so RecalcularDistancias must have filled that column after
// the last change of ticks.
void frmRecorridosABM::CalcularVelocidades()
{
    namespace I = frmRecorridosABMInterno;
    vaSpread* g = grdRecorridos;
    long long suma = 0;
    int cantidad = 0;
    m_cargando = true;
    for (int f = 1; f <= g->MaxRows(); ++f) {
        if (!Marcado(f)) {
            g->SetText(ColVelocidad, f, QString());
            continue;
        }
        const double km = CatalogosPlanificacion::Numero(g->GetText(ColKms, f));
        const auto minutos = I::EnteroDe(g->GetText(ColTiempo, f));
        if (!minutos) {
            // Lowered before leaving, or the handlers would go on ignoring the user's edits. The
            // rows below and the average keep their earlier values.
            m_cargando = false;
            Plataforma::MostrarMensaje(QStringLiteral("El valor para Tiempo no puede ser vacío"));
            return;
        }
        const int netos = *minutos - I::EnteroDe(g->GetText(ColEspera, f)).value_or(0);
        int velocidad = 0;
        // 80 km in 70 minutes with a wait of 10 leaves 60 net minutes, so 80 km/h, rounded down.
        // With no net minutes the speed stays 0, which also avoids dividing by zero.
        if (netos > 0)
            velocidad = int(std::floor(km / (netos / 60.0)));
        g->SetText(ColVelocidad, f, QString::number(velocidad));
        // Exactly 90 stays black; red and bold start at 91. Both are set each time, so a row that
        // slows down loses the mark.
        g->Celda(ColVelocidad, f).SetForeColor(velocidad > 90 ? I::kRojo : I::kNegro).SetFontBold(velocidad > 90);
        suma += velocidad;
        ++cantidad;
    }
    m_cargando = false;
    // The average is taken over the speeds of the ticked rows, not as total distance by total
    // time, and drops the remainder: 0, 80 and 71 give 151 / 3 = 50.
    if (cantidad > 0)
        lblKmHoraPromedio->setText(QString::number(suma / cantidad));
}

// ---- code help, checks and save

bool frmRecorridosABM::ExisteRecorrido()
{
    // The answer is the procedure's return value; anything but 0 means the code is taken.
    return Aplicacion()->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Recorridos_Existe"))
                                                .Texto(Empresa)
                                                .Texto(txtCodigoRecorrido->text()))
           != 0;
}

void frmRecorridosABM::MostrarAyudaRecorridos()
{
    Llamada llamada(QStringLiteral("Recorridos_Grilla"));
    llamada.Texto(Empresa);
    for (int i = 0; i < 5; ++i)
        llamada.Texto(QString());
    FuncionesVarias::MostrarGrillaAyuda(llamada, QStringLiteral("Recorridos ingresados"));
}

// Checks the local data first and asks the server last, so an incomplete form costs no call. Each
// failure shows its own message.
bool frmRecorridosABM::ValidarAlta()
{
    const QString codigo = txtCodigoRecorrido->text().trimmed();
    if (codigo.isEmpty()) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar un código de recorrido"));
        txtCodigoRecorrido->setFocus();
        return false;
    }
    // Measured without the blanks at the ends, so "AB " is refused although it fills the field.
    if (codigo.size() < 3) {
        Plataforma::MostrarMensaje(QStringLiteral("El código de recorrido debe tener 3 caracteres"));
        txtCodigoRecorrido->setFocus();
        return false;
    }
    if (grdRecorridos->MaxRows() == 0) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar alguna ruta para este recorrido"));
        return false;
    }
    if (!ValidarModificacion())
        return false;
    // The code checked when it was typed may have been saved by another planner since.
    if (ExisteRecorrido()) {
        Plataforma::MostrarMensaje(QStringLiteral("Ese código de recorrido ya existe"));
        txtCodigoRecorrido->setFocus();
        return false;
    }
    return true;
}

bool frmRecorridosABM::ValidarModificacion()
{
    int puntos = 0;
    for (int f = 1; f <= grdRecorridos->MaxRows(); ++f)
        puntos += Marcado(f) ? 1 : 0;
    // Two ticked points make the shortest journey, a single section.
    if (puntos < 2) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe incluir al menos dos puntos para la creación del recorrido"));
        return false;
    }
    return ValidarTiempos();
}

bool frmRecorridosABM::ValidarTiempos()
{
    bool primero = true;
    long long suma = 0;
    for (int f = 1; f <= grdRecorridos->MaxRows(); ++f) {
        if (!Marcado(f))
            continue;
        // Minutes count from the previous point, so those of the first ticked one mean nothing and
        // are skipped.
        if (primero) {
            primero = false;
            continue;
        }
        const int minutos = Entero(ColTiempo, f);
        suma += minutos;
        // Where negative sections are allowed a single one may be 0 or less, but the sum below
        // must still be above 0: -10 and 30 pass with 20, while -30 and 30 are refused.
        if (minutos <= 0 && PermiteTramosNegativos != 1) {
            Plataforma::MostrarMensaje(QStringLiteral(
                "Todos los puntos a incluirse deben tener \r\nel tiempo con respecto al punto anterior"));
            // Puts the cursor on the cell at fault, so the minutes can be typed at once.
            grdRecorridos->SetActiveCell(ColTiempo, f);
            grdRecorridos->setFocus();
            return false;
        }
    }
    if (suma <= 0) {
        Plataforma::MostrarMensaje(QStringLiteral("La suma de todos los tiempos debe ser mayor que 0"));
        return false;
    }
    return true;
}

void frmRecorridosABM::Aceptar()
{
    // With ServiciosEventual a new journey is created whatever TipoOperacion says, so its code is
    // checked as in an add.
    const bool alta = TipoOperacion != 1 || ServiciosEventual;
    if (alta ? !ValidarAlta() : !ValidarModificacion())
        return;
    GrabarRecorrido();
}

// Sends one batch in a fixed order: empty the temporary points, add one per ticked stop, and then
// store the journey with its total. The first call keeps points of an earlier attempt from getting
// into this one.
void frmRecorridosABM::GrabarRecorrido()
{
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Recorridos_Items_Tmp_Limpia"));
    int numero = 0;
    QString titulo = QStringLiteral("Espera");
    const int colEspera = qMax(FuncionesVarias::GrillaBuscarColumna(grdRecorridos, titulo), 1);
    for (int f = 1; f <= grdRecorridos->MaxRows(); ++f) {
        if (!Marcado(f))
            continue;
        // Numbers the ticked stops without gaps: rows 1, 4 and 6 become points 1, 2 and 3.
        ++numero;
        // The first point is sent with 0 minutes and 0 km, even if its cell holds something else.
        const bool primero = numero == 1;
        lote << Llamada(QStringLiteral("Recorridos_Items_Tmp_Alta2"))
                    .Texto(QString::number(numero))
                    .Texto(grdRecorridos->GetText(ColParada, f).trimmed())
                    .Texto(QString::number(primero ? 0 : Entero(ColTiempo, f)))
                    .Numero(primero ? 0.0 : CatalogosPlanificacion::Numero(grdRecorridos->GetText(ColKms, f)), 3)
                    .Texto(grdRecorridos->GetText(colEspera, f).trimmed());
    }
    const QString codigo = txtCodigoRecorrido->text();
    lote << Llamada(QStringLiteral("Recorridos_Alta3"))
                .Texto(Empresa)
                .Texto(codigo)
                .Texto(cmbRutas->currentText().left(2))
                .Numero(DistanciaTotal, 3)
                .Texto(txtComentario->text())
                .Texto(SoloTiemposEspera ? QStringLiteral("1") : QStringLiteral("0"));
    // On failure the window stays open with what was typed, and neither the caller nor m_grabado
    // is touched.
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), lote)
             .Informar(QStringLiteral("No se pudo grabar el recorrido")))
        return;
    // Must be set before close(), because closeEvent would otherwise put Exito back to false.
    m_grabado = true;
    // With ServiciosEventual the caller receives the code of the new journey; the list only needs
    // to know that it must read again.
    if (Ventana* llamador = Llamador())
        llamador->Fijar(ServiciosEventual ? "RecorridoCreado" : "Exito",
                        ServiciosEventual ? QVariant(codigo) : QVariant(true));
    // Comes before close(), whose closeEvent asks PuedeSalir whether the window may go.
    CambiosGuardados();
    close();
}

ZOLM_VENTANA(frmRecorridosABM)

#include "moc_frmRecorridosABM.cpp"

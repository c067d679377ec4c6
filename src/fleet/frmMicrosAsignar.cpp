// The bus-assignment dialog: its inputs, Design, the filters, the candidate
// search and its marks, the seat-map viewer, cancelling and closing. The
// assignment itself is in frmMicrosAsignar_Asignar.cpp.
#include "frmMicrosAsignar.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "Unidades.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"
#include "ui/EstiloNegrita.h"

namespace {
namespace frmMicrosAsignarInterno {

// The hexadecimal form stores blue first: C0 is blue 192, E0 green 224 and FF red 255.
const QColor kColorOtraCabecera(255, 224, 192); // &HC0E0FF
const QColor kColorApta(255, 255, 128);

// Shows the wait cursor for as long as the object lives. Override cursors stack, so each one set
// needs its restore, and the destructor gives it on any way out of the function.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace frmMicrosAsignarInterno
} // namespace

frmMicrosAsignar::frmMicrosAsignar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Asignación de Unidades"))
{
    // The base is told to do nothing on Alt+F4 because keyPressEvent answers it here as the Cancel
    // button.
    Opciones.AltF4 = TeclaAltF4::Nada;
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(22);
    cmbCabeceraTrafico = Control<CuadroCombo>("cmbCabeceraTrafico");
    cmbCabeceraTrafico->setMinimumContentsLength(22);
    chkCabeceraTraficoTodas = Control<QCheckBox>("chkCabeceraTraficoTodas", QStringLiteral("Todas"));
    B_Buscar = Control<QPushButton>("B_Buscar", QStringLiteral("&Buscar"));
    auto* lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("&Empresa"));
    lblEmpresa->setBuddy(cmbEmpresa);
    auto* lblCabecera = Control<QLabel>("lblCabecera", QStringLiteral("Cabecera de &Tráfico"));
    lblCabecera->setBuddy(cmbCabeceraTrafico);

    LblSerCod = Control<QLabel>("LblSerCod");
    LblFecSal = Control<QLabel>("LblFecSal");
    LblHorSal = Control<QLabel>("LblHorSal");
    LblKms = Control<QLabel>("LblKms");
    lblSerCodVinculado = Control<QLabel>("lblSerCodVinculado");
    lblFecSalVinculado = Control<QLabel>("lblFecSalVinculado");
    lblHorSalVinculado = Control<QLabel>("lblHorSalVinculado");
    lblKmsVinculado = Control<QLabel>("lblKmsVinculado");
    for (QLabel* valor : {LblSerCod, LblFecSal, LblHorSal, LblKms, lblSerCodVinculado, lblFecSalVinculado,
                          lblHorSalVinculado, lblKmsVinculado}) {
        valor->setFrameShape(QFrame::StyledPanel);
        valor->setMinimumWidth(80);
    }
    chkIda = Control<QCheckBox>("chkIda", QStringLiteral("IDA"));
    chkVuelta = Control<QCheckBox>("chkVuelta", QStringLiteral("VUELTA"));
    chkIda->setChecked(true);
    chkVuelta->setChecked(true);
    linSeparador = Control<QFrame>("linSeparador");
    linSeparador->setFrameShape(QFrame::HLine);
    linSeparador->setFrameShadow(QFrame::Sunken);
    lblCantidad = Control<QLabel>("lblCantidad");
    lblCantidad->setFrameShape(QFrame::StyledPanel);

    Gr_MaeMic = Control<vaSpread>("Gr_MaeMic");
    Gr_MaeMic->SetMaxRows(0);
    Gr_MaeMic->SetMaxCols(0);
    lblNotaDistintaCabecera =
        Control<QLabel>("lblNotaDistintaCabecera",
                        QStringLiteral("* El último servicio de esta unidad la deja en otra parada cabecera."));
    // Without this the label would not paint its palette's background. The colour is the one
    // MarcarUnidades gives to the rows, so the note also serves as their legend.
    lblNotaDistintaCabecera->setAutoFillBackground(true);
    {
        QPalette paleta = lblNotaDistintaCabecera->palette();
        paleta.setColor(QPalette::Window, frmMicrosAsignarInterno::kColorOtraCabecera);
        paleta.setColor(QPalette::WindowText, Qt::black);
        lblNotaDistintaCabecera->setPalette(paleta);
    }
    lblNotaDistintaCabecera->hide();
    lblBusqueda = Control<QLabel>("lblBusqueda");

    fraSuperposicion = Control<QFrame>("fraSuperposicion");
    fraSuperposicion->setFrameShape(QFrame::StyledPanel);
    grdSolapados = Control<vaSpread>("grdSolapados");
    lblMensaje = Control<QLabel>("lblMensaje");
    lblMensaje->setWordWrap(true);
    EstiloNegrita::Fijar(lblMensaje);
    auto* superposicion = new QVBoxLayout(fraSuperposicion);
    superposicion->addWidget(lblMensaje);
    superposicion->addWidget(grdSolapados, 1);
    // Hidden explicitly, since MostrandoSuperposicion reads this very state to tell which of the
    // two lists the dialog is showing.
    fraSuperposicion->hide();

    B_Agregar = Control<QPushButton>("B_Agregar", QStringLiteral("&Aceptar"));
    B_Cancelar = Control<QPushButton>("B_Cancelar", QStringLiteral("&Cancelar"));
    cmdVerPlano = Control<QPushButton>("cmdVerPlano", QStringLiteral("Consultar &Plano"));
    cmdVerPlano->setEnabled(false);

    // Layout: the filters, the service lines, the candidates (or the overlap
    // list in their place), the search line and the commands.
    auto* filtros = new QHBoxLayout;
    filtros->addWidget(lblEmpresa);
    filtros->addWidget(cmbEmpresa, 1);
    filtros->addSpacing(12);
    filtros->addWidget(lblCabecera);
    filtros->addWidget(cmbCabeceraTrafico, 1);
    filtros->addWidget(chkCabeceraTraficoTodas);
    filtros->addWidget(B_Buscar);

    // Row 0 has the titles, rows 1 and 3 the two legs and row 2 the separator. Column 0 takes the
    // check boxes, 1 to 4 the values of a leg, 5 the spare width and 6 the seats.
    m_tramos = new QGridLayout;
    m_tramos->addWidget(EstiloNegrita::Titulo(this, QStringLiteral("Servicio")), 0, 1);
    m_tramos->addWidget(EstiloNegrita::Titulo(this, QStringLiteral("Fecha")), 0, 2);
    m_tramos->addWidget(EstiloNegrita::Titulo(this, QStringLiteral("Hora")), 0, 3);
    m_tramos->addWidget(EstiloNegrita::Titulo(this, QStringLiteral("Kilómetros")), 0, 4);
    m_tramos->addWidget(EstiloNegrita::Titulo(this, QStringLiteral("Asientos")), 0, 6);
    m_tramos->addWidget(lblCantidad, 1, 6);
    m_tramos->setColumnStretch(5, 1);
    // A first placing with the default values. Design repeats it once the caller has set EsIda and
    // EsIdaVuelta.
    DisponerTramos();

    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(new QLabel(QStringLiteral("Búsqueda:"), this));
    busqueda->addWidget(lblBusqueda, 1);
    busqueda->addWidget(cmdVerPlano);
    busqueda->addSpacing(24);
    busqueda->addWidget(B_Agregar);
    busqueda->addWidget(B_Cancelar);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addLayout(m_tramos);
    todo->addWidget(Gr_MaeMic, 1);
    todo->addWidget(fraSuperposicion, 1);
    todo->addWidget(lblNotaDistintaCabecera);
    todo->addLayout(busqueda);
    // Wide enough for the candidates' location and last service.
    const QSize pantalla = screen() ? screen()->availableSize() : QSize(1080, 660);
    // On a smaller screen the window shrinks to it: 1024 available pixels give a width of 1024
    // instead of 1080.
    resize(std::min(1080, pantalla.width()), std::min(660, pantalla.height()));

    // Every change of the filters empties the grid; the user searches again.
    connect(cmbEmpresa, &QComboBox::editTextChanged, this, [this] {
        VaciarGrilla();
        // Selecting an entry rewrites the text, which would emit editTextChanged again and
        // re-enter this handler. A code that is not in the list, perhaps half typed, is left as it
        // is until the focus leaves.
        const QSignalBlocker bloqueo(cmbEmpresa);
        const int i = FuncionesVarias::ComboBuscarCodigo(cmbEmpresa, CuadroCombo::CodigoDe(cmbEmpresa->currentText()));
        if (i >= 0)
            cmbEmpresa->setCurrentIndex(i);
    });
    // activated is also emitted when the user picks the entry already selected, where the text
    // does not change, so the grid is emptied in that case too.
    connect(cmbEmpresa, qOverload<int>(&QComboBox::activated), this, [this] { VaciarGrilla(); });
    connect(cmbEmpresa, &CuadroCombo::LostFocus, this, [this] {
        // A text that names no company is not kept. The grid and the search text are cleared by
        // hand because the blocked signal will not do it.
        if (FuncionesVarias::ComboBuscarCodigo(cmbEmpresa, CuadroCombo::CodigoDe(cmbEmpresa->currentText())) < 0) {
            m_busqueda.SetTextoBusqueda(QString());
            VaciarGrilla();
            const QSignalBlocker bloqueo(cmbEmpresa);
            cmbEmpresa->setEditText(QString());
        }
    });
    connect(cmbCabeceraTrafico, &QComboBox::editTextChanged, this, [this] {
        VaciarGrilla();
        // The same guard as for the company: setCurrentIndex changes the text and would otherwise
        // call this handler again.
        const QSignalBlocker bloqueo(cmbCabeceraTrafico);
        const int i = FuncionesVarias::ComboBuscarCodigo(cmbCabeceraTrafico,
                                                         CuadroCombo::CodigoDe(cmbCabeceraTrafico->currentText()));
        if (i >= 0)
            cmbCabeceraTrafico->setCurrentIndex(i);
    });
    connect(cmbCabeceraTrafico, qOverload<int>(&QComboBox::activated), this, [this] {
        VaciarGrilla();
        // The head and "Todas" express one choice between them: an entry that names a head unticks
        // the box, and one that names none empties the combo and ticks it.
        const bool nombra = FuncionesVarias::ComboBuscarCodigo(
                                cmbCabeceraTrafico, CuadroCombo::CodigoDe(cmbCabeceraTrafico->currentText())) >= 0;
        if (!nombra) {
            const QSignalBlocker bloqueo(cmbCabeceraTrafico);
            cmbCabeceraTrafico->setEditText(QString());
        }
        // Blocked because the toggled handler would act on the combo in turn, picking its first
        // entry or moving the focus.
        const QSignalBlocker bloqueo(chkCabeceraTraficoTodas);
        chkCabeceraTraficoTodas->setChecked(!nombra);
    });
    connect(cmbCabeceraTrafico, &CuadroCombo::LostFocus, this, [this] {
        const QString texto = cmbCabeceraTrafico->currentText();
        // Leaving the combo empty or with an unknown head means all heads, so the text is dropped
        // and the box ticked, each with its signals blocked to keep the two handlers from calling
        // each other.
        if (texto.isEmpty() ||
            FuncionesVarias::ComboBuscarCodigo(cmbCabeceraTrafico, CuadroCombo::CodigoDe(texto)) < 0) {
            {
                const QSignalBlocker bloqueo(cmbCabeceraTrafico);
                cmbCabeceraTrafico->setEditText(QString());
            }
            const QSignalBlocker bloqueo(chkCabeceraTraficoTodas);
            chkCabeceraTraficoTodas->setChecked(true);
        }
    });
    connect(chkCabeceraTraficoTodas, &QCheckBox::toggled, this, [this](bool todas) {
        VaciarGrilla();
        const QSignalBlocker bloqueo(cmbCabeceraTrafico);
        // Ticking the box drops the chosen head. Unticking needs one, so the code below falls back
        // on the first entry of the list.
        if (todas) {
            cmbCabeceraTrafico->setEditText(QString());
            return;
        }
        if (cmbCabeceraTrafico->currentText().isEmpty() && cmbCabeceraTrafico->count() > 0)
            cmbCabeceraTrafico->setCurrentIndex(0);
        // Whatever text remains must name a head of the list; with an empty list, or a text that
        // is not in it, the combo stays empty and does not take the focus.
        if (cmbCabeceraTrafico->count() == 0 ||
            FuncionesVarias::ComboBuscarCodigo(cmbCabeceraTrafico,
                                               CuadroCombo::CodigoDe(cmbCabeceraTrafico->currentText())) < 0)
            cmbCabeceraTrafico->setEditText(QString());
        if (!cmbCabeceraTrafico->currentText().isEmpty())
            cmbCabeceraTrafico->setFocus();
    });
    connect(B_Buscar, &QPushButton::clicked, this, &frmMicrosAsignar::BuscarUnidades);

    connect(Gr_MaeMic, &vaSpread::Click, this, [this](int col, int fila) {
        // Row 0 is the header: a click there makes that column the one the typed search looks in.
        if (fila == 0 && col > 0) {
            m_busqueda.SetColumnaBusqueda(col);
            m_busqueda.SetearColumnaBusqueda();
        }
    });
    connect(Gr_MaeMic, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            // The direction flag is shared by all columns and flips after each sort, so if column
            // 2 was just sorted ascending, a double click on column 3 sorts that one descending.
            FuncionesVarias::GrillaOrdenar(Gr_MaeMic, col, m_ordenAscendente);
            m_ordenAscendente = !m_ordenAscendente;
        } else if (fila > 0) {
            AsignarUnidad();
        }
    });
    connect(Gr_MaeMic, &vaSpread::KeyPress, this, [this](int* codigo) {
        // Typed keys feed the search just while the candidates are on show. The code is set to 0
        // in both cases, after the search has read it.
        if (!MostrandoSuperposicion())
            m_busqueda.ProcesarBusqueda(*codigo);
        *codigo = 0;
    });

    connect(B_Agregar, &QPushButton::clicked, this, &frmMicrosAsignar::Aceptar);
    connect(B_Cancelar, &QPushButton::clicked, this, &frmMicrosAsignar::Cancelar);
    connect(cmdVerPlano, &QPushButton::clicked, this, &frmMicrosAsignar::VerPlano);
    NoSonCambios({this});
}

frmMicrosAsignar::~frmMicrosAsignar() = default;

bool frmMicrosAsignar::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    // These widgets belong to the round trip. EsIdaVuelta is read at this point, so the caller has
    // to set it before the window loads.
    for (QWidget* par : std::initializer_list<QWidget*>{lblSerCodVinculado, lblFecSalVinculado, lblHorSalVinculado,
                                                        lblKmsVinculado, chkIda, chkVuelta, linSeparador})
        par->setVisible(EsIdaVuelta);
    // The field is read after the query succeeds, which the order of the && ensures. A failed
    // query or any answer other than "1" leaves the permission denied.
    PermisoAsignarUnidadesSolapadas =
        app.ConsultarSQL(Llamada(QStringLiteral("GetPermisoAsignarUnidadesSolapadas_Existe"))
                             .Texto(app.Empresa)
                             .Texto(app.Legajo)) &&
        app.Campo(QStringLiteral("RET")).trimmed() == QLatin1String("1");
    PermisoAsignarUnidadesDistintaCabecera =
        app.ConsultarSQL(Llamada(QStringLiteral("GetPermisoAsignarUnidadesDistintaCabecera_Existe"))
                             .Texto(app.Empresa)
                             .Texto(app.Legajo)) &&
        app.Campo(QStringLiteral("RET")).trimmed() == QLatin1String("1");
    HabilitarSeleccion(true);
    return true;
}

// Describes the service being assigned, built anew from the properties on each call so it follows
// their present values. The check box is the one of its direction: "IDA" when EsIda, else
// "VUELTA".
frmMicrosAsignar::Tramo frmMicrosAsignar::TramoPropio() const
{
    return {CodigoServicio, Set_ServicioFecha,         Unidades::FechaHoraDeTexto(Set_ServicioFecha), Calidad,
            true,           EsIda ? chkIda : chkVuelta};
}

// The counterpart of TramoPropio for the linked service. It takes the opposite check box, so with
// EsIda set the own leg answers to "IDA" and this one to "VUELTA".
frmMicrosAsignar::Tramo frmMicrosAsignar::TramoVinculado() const
{
    return {CodigoServicioVinculado,
            FechaSalidaVinculado,
            Unidades::FechaHoraDeTexto(FechaSalidaVinculado),
            CalidadServicioVinculado,
            false,
            EsIda ? chkVuelta : chkIda};
}

void frmMicrosAsignar::DisponerTramos()
{
    // The outbound leg on the upper line beside "IDA", the return leg below beside "VUELTA".
    const bool propioArriba = !EsIdaVuelta || EsIda;
    QLabel* propio[] = {LblSerCod, LblFecSal, LblHorSal, LblKms};
    QLabel* vinculado[] = {lblSerCodVinculado, lblFecSalVinculado, lblHorSalVinculado, lblKmsVinculado};
    // This runs in the constructor and again in Design, so the widgets leave the grid before they
    // are placed anew. On the first run there is nothing to remove and the calls have no effect.
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkIda, linSeparador, chkVuelta, LblSerCod, LblFecSal, LblHorSal, LblKms,
                                         lblSerCodVinculado, lblFecSalVinculado, lblHorSalVinculado, lblKmsVinculado})
        m_tramos->removeWidget(w);
    m_tramos->addWidget(chkIda, 1, 0);
    m_tramos->addWidget(linSeparador, 2, 0, 1, 5);
    m_tramos->addWidget(chkVuelta, 3, 0);
    // For a round trip opened from its return leg (EsIda false) the own values go to row 3 and the
    // linked ones to row 1. A one-way service stays on row 1 whatever EsIda says.
    for (int i = 0; i < 4; ++i) {
        m_tramos->addWidget(propio[i], propioArriba ? 1 : 3, i + 1);
        m_tramos->addWidget(vinculado[i], propioArriba ? 3 : 1, i + 1);
    }
}

bool frmMicrosAsignar::Design()
{
    if (!Cargar())
        return false;
    ClsAplicacion& app = *Aplicacion();
    // Reset so that the close box counts as a cancel again if the same window is used once more
    // after closing.
    m_terminando = false;
    m_busqueda.SetGrilla(Gr_MaeMic);
    m_busqueda.SetLabelBusqueda(lblBusqueda);

    const Tramo propio = TramoPropio();
    const Tramo vinculado = TramoVinculado();
    LblSerCod->setText(CodigoServicio);
    LblFecSal->setText(propio.Salida.toString(QStringLiteral("dd/MM/yyyy")));
    LblHorSal->setText(propio.Salida.toString(QStringLiteral("HH:mm")));
    lblSerCodVinculado->setText(CodigoServicioVinculado);
    lblFecSalVinculado->setText(vinculado.Salida.toString(QStringLiteral("dd/MM/yyyy")));
    lblHorSalVinculado->setText(vinculado.Salida.toString(QStringLiteral("HH:mm")));
    DisponerTramos();
    lblCantidad->setText(QString::number(CantidadAsientos));

    // Both legs use the same procedure and differ in service code and departure alone.
    const auto diseno = [&](const Tramo& tramo) {
        return Llamada(QStringLiteral("frmMicrosAsignar_Design3"))
            .Texto(app.Empresa)
            .Texto(app.Legajo)
            .Texto(EmpresaServicio)
            .Texto(tramo.Codigo)
            .FechaHora(tramo.Salida);
    };
    // The answer comes as several result sets read strictly in order: the kilometres, then the
    // companies, then the traffic heads. Reading them in another order would fill the wrong combo.
    if (app.ConsultarSQLMR(false, diseno(propio), false))
        LblKms->setText(app.Campo(QStringLiteral("Kms")));
    {
        // Filling the combos changes their texts. With the signals blocked, the filter handlers
        // neither empty the grid nor move the tick while the lists are still incomplete.
        const QSignalBlocker empresas(cmbEmpresa);
        const QSignalBlocker cabeceras(cmbCabeceraTrafico);
        if (app.HayMasResultados()) {
            app.ComboCargarSQLMR(cmbEmpresa, Sentencia::Pendiente());
            if (app.HayMasResultados())
                app.ComboCargarSQLMR(cmbCabeceraTrafico, Sentencia::Pendiente());
        }
        // Each call steps to the next result set, so the empty loop discards what is left before
        // another query runs on the same application object.
        while (app.HayMasResultados()) {
        }
        // The second call is made for the linked leg's kilometres. Its remaining sets are
        // discarded, as the combos are already filled.
        if (EsIdaVuelta) {
            if (app.ConsultarSQLMR(false, diseno(vinculado), false))
                lblKmsVinculado->setText(app.Campo(QStringLiteral("Kms")));
            while (app.HayMasResultados()) {
            }
        }

        cmbEmpresa->setEditText(EmpresaServicio);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);

        const QSignalBlocker todas(chkCabeceraTraficoTodas);
        if (cmbCabeceraTrafico->count() == 0) {
            cmbCabeceraTrafico->setEditText(QString());
            chkCabeceraTraficoTodas->setChecked(true);
        } else {
            // The caller's traffic head comes first; when it is blank the application's own agency
            // is tried.
            cmbCabeceraTrafico->setEditText(AgenciaTrafico.trimmed().isEmpty() ? app.Agencia
                                                                               : AgenciaTrafico.trimmed());
            if (cmbCabeceraTrafico->currentText().isEmpty() ||
                FuncionesVarias::ComboValidarCodigoOpcional(false, cmbCabeceraTrafico)) {
                chkCabeceraTraficoTodas->setChecked(false);
            } else {
                // A head that is not in the list does not narrow the search: the combo is emptied
                // and all heads are searched.
                cmbCabeceraTrafico->setEditText(QString());
                chkCabeceraTraficoTodas->setChecked(true);
            }
        }
    }

    // Noted before the search because BuscarUnidades may itself empty the combo.
    const bool conCabecera = !cmbCabeceraTrafico->currentText().isEmpty();
    BuscarUnidades();
    // When the chosen head has no candidates the search is widened to all heads and run once more.
    // If no head was set, a second run would just repeat the first, so it is skipped.
    if (Gr_MaeMic->MaxRows() == 0 && conCabecera) {
        {
            const QSignalBlocker cabeceras(cmbCabeceraTrafico);
            const QSignalBlocker todas(chkCabeceraTraficoTodas);
            cmbCabeceraTrafico->setEditText(QString());
            chkCabeceraTraficoTodas->setChecked(true);
        }
        BuscarUnidades();
    }
    QString intNro = QStringLiteral("IntNro");
    // Done after the searches, because the columns arrive with the data. If "IntNro" is not found,
    // the lower bound of 1 makes the first column the searched one.
    m_busqueda.SetColumnaBusqueda(std::max(FuncionesVarias::GrillaBuscarColumna(Gr_MaeMic, intNro), 1));
    m_busqueda.SetearColumnaBusqueda();
    return true;
}

// Drops the rows and leaves the columns and their headers. The seat-map button is not touched,
// which is why VerPlano checks the row count itself.
void frmMicrosAsignar::VaciarGrilla() { Gr_MaeMic->SetMaxRows(0); }

// Validates the company and then the traffic head, stopping with a message at the first that
// fails, and loads the candidates with one of two procedures. Both the button and Design call it,
// so it must also work before the window is shown.
void frmMicrosAsignar::BuscarUnidades()
{
    ClsAplicacion& app = *Aplicacion();
    bool empresaValida = false;
    {
        // Validation may rewrite the combo's text, and that must not set off the handler that
        // empties the grid and looks the code up again.
        const QSignalBlocker bloqueo(cmbEmpresa);
        empresaValida = FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    }
    if (!empresaValida) {
        VaciarGrilla();
        m_busqueda.SetTextoBusqueda(QString());
        Plataforma::MsgBox(QStringLiteral("Debe Ingresar una Empresa válida"), vb::vbCritical,
                           QStringLiteral("Atención"));
        const QSignalBlocker bloqueo(cmbEmpresa);
        cmbEmpresa->setEditText(QString());
        // The focus is moved just when the window is on screen, since Design can get here earlier.
        if (isVisible())
            cmbEmpresa->setFocus();
        return;
    }
    // With "Todas" ticked the head needs no validation, and the procedure receives the combo's
    // empty text.
    bool cabeceraValida = chkCabeceraTraficoTodas->isChecked();
    if (!cabeceraValida) {
        const QSignalBlocker bloqueo(cmbCabeceraTrafico);
        cabeceraValida = FuncionesVarias::ComboValidarCodigoOpcional(false, cmbCabeceraTrafico);
    }
    if (!cabeceraValida) {
        VaciarGrilla();
        m_busqueda.SetTextoBusqueda(QString());
        Plataforma::MsgBox(QStringLiteral("Debe Ingresar una Oficina de Tráfico válida"), vb::vbCritical,
                           QStringLiteral("Atención"));
        const QSignalBlocker bloqueo(cmbCabeceraTrafico);
        cmbCabeceraTrafico->setEditText(QString());
        if (isVisible())
            cmbCabeceraTrafico->setFocus();
        return;
    }

    // Created after the validations, so their messages appear with the normal cursor. It lasts
    // until the method returns.
    frmMicrosAsignarInterno::CursorEspera espera;
    // This branch passes only the two filters and does no marking or colouring. The other one also
    // sends the seats, service and departure and then marks the rows.
    if (ServicioFueraDeLinea) {
        app.CargarSQL(Gr_MaeMic,
                      Llamada(QStringLiteral("Unidades_Asignacion_Grilla_FL2"))
                          .Texto(cmbEmpresa->currentText())
                          .Texto(cmbCabeceraTrafico->currentText()),
                      false, true);
        if (Gr_MaeMic->MaxRows() == 0)
            Plataforma::MsgBox(QStringLiteral("No se encontraron Internos"), vb::vbCritical,
                               QStringLiteral("Atención"));
        cmdVerPlano->setEnabled(Gr_MaeMic->MaxRows() > 0);
        Gr_MaeMic->SetReDraw(true);
    } else {
        // The seats and the service code are read back from the labels, so Design has to have
        // filled them before this runs.
        app.CargarSQL(Gr_MaeMic,
                      Llamada(QStringLiteral("Unidades_Asignacion_Grilla5"))
                          .Texto(EmpresaSeleccionada)
                          .Texto(lblCantidad->text())
                          .Texto(LblSerCod->text())
                          .FechaHora(TramoPropio().Salida)
                          .Texto(cmbEmpresa->currentText())
                          .Texto(cmbCabeceraTrafico->currentText()),
                      false, true);
        if (Gr_MaeMic->MaxRows() > 0) {
            cmdVerPlano->setEnabled(true);
            MarcarUnidades();
        } else {
            // While the window is not yet on screen an empty result stays silent, so Design can
            // try one head and then all of them without a message for each.
            if (Gr_MaeMic->isVisible())
                FuncionesVarias::MostrarMensaje(QStringLiteral("No se encontraron Internos"));
            cmdVerPlano->setEnabled(false);
        }
        m_busqueda.SetTextoBusqueda(QString());
        PintarAptas();
        Gr_MaeMic->SetReDraw(true);
    }
    m_busqueda.SetearColumnaBusqueda();
}

QString frmMicrosAsignar::Dato(const char* columna) const
{
    // The active row's value under that header; empty when there is no such row or column.
    return Unidades::Celda(Gr_MaeMic, QLatin1String(columna), Gr_MaeMic->ActiveRow());
}

void frmMicrosAsignar::MarcarUnidades()
{
    vaSpread* g = Gr_MaeMic;
    // Ties each picture column to the column that says whether it is checked at all and to its
    // three pictures, placed in the order of the cell values 0, 1 and 2.
    const struct {
        const char* columna;
        const char* verificar;
        const QPixmap* imagenes[3];
    } marcas[] = {{"Tec", "VerificarTecnica", {&Marcas.Vacia, &Marcas.Tecnica, &Marcas.TecnicaVencida}},
                  {"Seg", "VerificarSeguro", {&Marcas.Vacia, &Marcas.Seguro, &Marcas.SeguroVencido}}};
    for (const auto& marca : marcas) {
        QString nombre = QLatin1String(marca.columna);
        const int col = FuncionesVarias::GrillaBuscarColumna(g, nombre);
        // A result without this column is accepted, and the other mark is still handled.
        if (col < 1)
            continue;
        Unidades::ColumnaDeImagenes(g, col);
        // Row 1 answers for the whole grid: an "N" there hides the column by giving it no width.
        // The row exists because BuscarUnidades calls this method just when rows were found.
        if (Unidades::Celda(g, QLatin1String(marca.verificar), 1).trimmed() == QLatin1String("N")) {
            g->SetColWidth(col, 0);
            continue;
        }
        for (int fila = 1; fila <= g->MaxRows(); ++fila) {
            // The cell's text is the index of its picture: "2" in "Tec" picks TecnicaVencida. Any
            // other text gives -1 and a null picture, so the array is never read out of its
            // bounds.
            const QString valor = g->GetText(col, fila).trimmed().toLower();
            const int indice = valor == QLatin1String("0")   ? 0
                               : valor == QLatin1String("1") ? 1
                               : valor == QLatin1String("2") ? 2
                                                             : -1;
            g->Celda(col, fila).SetTypePictPicture(indice >= 0 ? *marca.imagenes[indice] : QPixmap());
        }
    }
    // Again a setting for the whole list carried in row 1. It decides both the note below the grid
    // and the colouring of the rows.
    const bool resaltar = Unidades::Celda(g, QStringLiteral("ResaltarCabeceras"), 1).trimmed() == QLatin1String("1");
    lblNotaDistintaCabecera->setVisible(resaltar);
    if (!resaltar)
        return;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        if (Unidades::Celda(g, QStringLiteral("DistintasCabeceras"), fila) == QLatin1String("1"))
            g->Celdas(1, fila, g->MaxCols(), fila).SetBackColor(frmMicrosAsignarInterno::kColorOtraCabecera);
}

// Colours the rows whose "Cumple" is "1". A row marked in "DistintasCabeceras" is passed over even
// when heads are not being highlighted, so it then keeps its plain background, and this colour
// does not cover that of MarcarUnidades.
void frmMicrosAsignar::PintarAptas()
{
    vaSpread* g = Gr_MaeMic;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        if (Unidades::Celda(g, QStringLiteral("DistintasCabeceras"), fila) != QLatin1String("1") &&
            Unidades::Celda(g, QStringLiteral("Cumple"), fila) == QLatin1String("1"))
            g->Celdas(1, fila, g->MaxCols(), fila).SetBackColor(frmMicrosAsignarInterno::kColorApta);
}

// Switches between choosing a candidate (true) and looking at the overlap list (false). The
// filters are disabled along with the grid, so the search cannot change behind the overlap list.
void frmMicrosAsignar::HabilitarSeleccion(bool habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkIda, chkVuelta, cmbEmpresa, cmbCabeceraTrafico,
                                                      chkCabeceraTraficoTodas, B_Buscar})
        w->setEnabled(habilitar);
    // The hidden grid also gives up the focus, and its place in the layout goes to the overlap
    // frame.
    Gr_MaeMic->setFocusPolicy(habilitar ? Qt::StrongFocus : Qt::NoFocus);
    Gr_MaeMic->setVisible(habilitar);
}

// isHidden() tells whether the frame itself was hidden. isVisible() would also be false whenever
// the dialog as a whole is not on screen.
bool frmMicrosAsignar::MostrandoSuperposicion() const { return !fraSuperposicion->isHidden(); }

void frmMicrosAsignar::VerPlano()
{
    // A search can leave rows in the grid but none of them visible, so the row count alone is not
    // enough.
    if (Gr_MaeMic->MaxRows() == 0 || !m_busqueda.HayFilasVisibles()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna unidad seleccionada"));
        return;
    }
    // The viewer takes the company's code, not the combo's whole text.
    Unidades::MostrarPlanoElegido(this, EmpresaUnidadCodigo(), Dato("Distribucion"));
}

void frmMicrosAsignar::Aceptar()
{
    // With the overlap list on show, accepting means assigning in spite of the overlap, which
    // needs the permission read in Form_Load. Without it the list stays, and Cancel leads back to
    // the candidates.
    if (MostrandoSuperposicion() && !PermisoAsignarUnidadesSolapadas) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No posee permiso para asignar unidades solapadas."));
        return;
    }
    AsignarUnidad();
}

void frmMicrosAsignar::Cancelar()
{
    // Cancelling has two levels: from the overlap list it returns to the candidates, and from the
    // candidates it ends the dialog.
    if (MostrandoSuperposicion()) {
        fraSuperposicion->hide();
        HabilitarSeleccion(true);
        return;
    }
    frmMicrosAsignarInterno::CursorEspera espera;
    // A leg assigned before the other one stopped still makes the caller search again.
    Terminar(m_tramoAsignado);
}

// Closes the dialog and then writes the outcome into the caller's "Exito". Members are still read
// after close(), so the object must not be deleted by closing.
void frmMicrosAsignar::Terminar(bool exito)
{
    Descargarse();
    // Only callers between ServiciosEnVenta and GrillaUnidades, both included, receive the result,
    // so the order of that enumeration matters.
    if (FormLlamador >= ServiciosEnVenta && FormLlamador <= GrillaUnidades)
        if (Ventana* llamador = Llamador())
            llamador->Fijar("Exito", exito);
}

void frmMicrosAsignar::Descargarse()
{
    // Set before close(), so that closeEvent takes this as an ending already under way and does
    // not report to the caller itself.
    m_terminando = true;
    ClsAplicacion& app = *Aplicacion();
    // A consistency check of the own leg, run just in the development environment. It reports what
    // it finds and does not stop the closing.
    if (app.EntornoDesarrollo) {
        const int control = app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_Micros_Asignar_Chk"))
                                                .Texto(EmpresaServicio)
                                                .Texto(CodigoServicio)
                                                .FechaHora(TramoPropio().Salida));
        const char* mensajes[] = {"Quedaron butacas en tramos butacas sin boleto ocupado",
                                  "Hay asientos en distribuciones butacas que no figuran en servicios tramos butacas",
                                  "Faltan tramos butacas para algun orden/butaca"};
        // Codes 1 to 3 select the texts at positions 0 to 2: a 2 shows the second one. Any other
        // return, such as 0 or a negative one, shows nothing.
        if (control >= 1 && control <= 3)
            Plataforma::MsgBox(QString::fromUtf8(mensajes[control - 1]), vb::vbCritical,
                               QStringLiteral("Error Interno Desarrollo"));
    }
    close();
}

void frmMicrosAsignar::keyPressEvent(QKeyEvent* evento)
{
    // With the overlap list open, Alt+F4 therefore goes back one step, unlike the close box, which
    // ends the dialog.
    if (evento->key() == Qt::Key_F4 && (evento->modifiers() & Qt::AltModifier)) {
        Cancelar();
        evento->accept();
        return;
    }
    Ventana::keyPressEvent(evento);
}

void frmMicrosAsignar::closeEvent(QCloseEvent* evento)
{
    // Closed by the window's close box: as a cancel of the whole dialog.
    if (!m_terminando) {
        // The overlap list is put away first, so the dialog does not remain in that state if it is
        // shown again.
        fraSuperposicion->hide();
        // From here on a further close event goes straight to the base and the result is not
        // reported twice.
        m_terminando = true;
        Ventana::closeEvent(evento);
        // The caller learns whether a leg was already assigned, as with Cancel, because that
        // assignment stands even though the dialog was closed. This path does not go through
        // Descargarse, so the development check is not run.
        if (FormLlamador >= ServiciosEnVenta && FormLlamador <= GrillaUnidades)
            if (Ventana* llamador = Llamador())
                llamador->Fijar("Exito", m_tramoAsignado);
        return;
    }
    Ventana::closeEvent(evento);
}

ZOLM_VENTANA(frmMicrosAsignar)

#include "moc_frmMicrosAsignar.cpp"

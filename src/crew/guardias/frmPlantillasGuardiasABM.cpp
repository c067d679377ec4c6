#include "frmPlantillasGuardiasABM.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include "EditorConductores.h"
#include "EditorGuardia.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmPlantillasGuardiasABM::frmPlantillasGuardiasABM(QWidget* padre)
    : Ventana(padre, QStringLiteral("Plantilla de Guardias"), QString())
{
    Opciones.Escape = TeclaEscape::Cancela;
    fmeDatosPlantilla = Control<QGroupBox>("fmeDatosPlantilla", QStringLiteral("Datos de la Plantilla"));
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setMinimumContentsLength(22);
    cmdBuscaEmpresa = Control<QPushButton>("cmdBuscaEmpresa");
    cboOfiTrafico = Control<CuadroCombo>("cboOfiTrafico");
    cboOfiTrafico->setMinimumContentsLength(22);
    cmdBuscaOfiTrafico = Control<QPushButton>("cmdBuscaOfiTrafico");
    txtOfiTrafico = Control<QLabel>("txtOfiTrafico");
    txtCodigo = Control<QLabel>("txtCodigo");
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(50);
    txtHoraDesde = Control<fpDateTime>("txtHoraDesde");
    txtHoraHasta = Control<fpDateTime>("txtHoraHasta");
    EditorGuardia::PrepararHoras(txtHoraDesde, txtHoraHasta);
    fmeConductores = Control<QGroupBox>("fmeConductores", QStringLiteral("Conductores"));
    grdEmpleados = Control<vaSpread>("grdEmpleados");
    grdEmpleados->SetOperationMode(ModoOperacion::Fila);
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("+"));
    cmdEliminar = Control<QPushButton>("cmdEliminar", QStringLiteral("-"));
    cmdArriba = Control<QPushButton>("cmdArriba", QStringLiteral("▲"));
    cmdAbajo = Control<QPushButton>("cmdAbajo", QStringLiteral("▼"));
    fmeBotones = Control<QFrame>("fmeBotones");
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    prg = Control<QProgressBar>("prg");
    prg->hide();

    EditorGuardia::UnirCombos(this, cboEmpresa, cmdBuscaEmpresa, cboOfiTrafico, cmdBuscaOfiTrafico,
                              QStringLiteral("Plantilla de Guardias"), [this] { HuboCambios = true; });
    Conductores = new EditorConductores(
        this, {grdEmpleados, cmdAgregar, cmdEliminar, cmdArriba, cmdAbajo, {0, 0, 4, 5},
               QStringLiteral("El conductor ya se encuentra asignado a la plantilla."), false,
               [this] { return cboEmpresa->currentText(); }});
    connect(Conductores, &EditorConductores::Cambio, this, [this] { HuboCambios = true; });

    namespace F = Formulario;
    F::Poner(fmeDatosPlantilla, F::Campos({
                                    {"&Empresa", F::Fila({F::Control(cboEmpresa).Estira(1), cmdBuscaEmpresa})},
                                    {"&Ofi. de Tráfico",
                                     F::Fila({F::Control(cboOfiTrafico).Estira(1), cmdBuscaOfiTrafico, txtOfiTrafico})},
                                    {"Códi&go", txtCodigo},
                                    {"Descri&pción", txtDescripcion},
                                    {"&Desde", F::Fila({txtHoraDesde, "&Hasta", txtHoraHasta, F::Estirar()})},
                                }));
    F::Poner(fmeConductores, F::Fila({F::Control(grdEmpleados).Estira(1),
                                      F::Columna({cmdAgregar, cmdEliminar, cmdArriba, cmdAbajo, F::Estirar()})}));
    F::Poner(fmeBotones, F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar, cmdSalir}).Margenes(0));
    F::Poner(this, F::Columna({fmeDatosPlantilla, F::Control(fmeConductores).Estira(1), prg, fmeBotones}));
    resize(640, 560);

    txtHoraDesde->installEventFilter(this);
    txtHoraHasta->installEventFilter(this);
    connect(txtHoraDesde, &QLineEdit::textChanged, this, [this] { ProponerFin(false); });
    connect(txtHoraHasta, &QLineEdit::textChanged, this, [this] {
        if (!m_cargando)
            HuboCambios = true;
    });
    connect(txtDescripcion, &QLineEdit::textEdited, this, [this] { HuboCambios = true; });
    connect(cmdHistorial, &QPushButton::clicked, this, [this] {
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(
            Llamada(QStringLiteral("Guardias_Plantillas_Audit_Consultar")).Entero(PlantillaID),
            QStringLiteral("Plantillas de Guardias"));
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPlantillasGuardiasABM::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (HuboCambios && !EditorGuardia::PerderCambios(this))
            return;
        close();
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

frmPlantillasGuardiasABM::~frmPlantillasGuardiasABM() = default;

bool frmPlantillasGuardiasABM::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtDescripcion, false);
    m_cargando = true;
    Design();
    CargarDatosIniciales();
    EditorGuardia::MostrarOficina(PermiteCambiarOfiTrafico, cboOfiTrafico, cmdBuscaOfiTrafico, txtOfiTrafico);
    m_cargando = false;
    HuboCambios = false;
    return true;
}

bool frmPlantillasGuardiasABM::Design()
{
    ClsAplicacion& app = *Aplicacion();
    {
        const QSignalBlocker silencio(cboEmpresa);
        app.CargarControlesMR(
            this, Llamada(QStringLiteral("frmPlantillasGuardiasABM_Design")).Texto(app.Empresa).Texto(app.Legajo).Texto(Empresa),
            false);
    }
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        HorasGuardia = app.Campo(1).trimmed().toInt();
    while (app.HayMasResultados()) {
    }
    EditorGuardia::PrepararGrilla(grdEmpleados, {{"Empresa", 8}, {"Legajo", 8}, {"Empleado", 32}, {"Flag", 0}, {"Orden", 0}});
    return true;
}

void frmPlantillasGuardiasABM::CargarDatosIniciales()
{
    cboEmpresa->setEditText(Empresa);
    cboOfiTrafico->setEditText(OficinaDeTrafico);
    txtOfiTrafico->setText(OficinaDeTrafico);
    if (TipoOperacion != 0) {
        FuncionesVarias::ComboValidarCodigoOpcional(false, cboOfiTrafico);
        txtCodigo->setText(Codigo);
        txtDescripcion->setText(Descripcion);
        txtHoraDesde->SetValue(HoraDesde);
        txtHoraHasta->SetValue(HoraHasta);
        Conductores->Cargar(*Aplicacion(),
                            Llamada(QStringLiteral("Guardias_Plantillas_Personal_Select")).Texto(QString::number(PlantillaID)),
                            false);
    } else {
        txtCodigo->setText(QStringLiteral("(Nuevo)"));
        ProponerFin(true);
    }
    FinBlanco();
    Conductores->Mostrar();
    const bool consulta = TipoOperacion == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{cboEmpresa, cmdBuscaEmpresa, cboOfiTrafico, cmdBuscaOfiTrafico,
                                                      txtDescripcion, txtHoraDesde, txtHoraHasta, txtCodigo})
        w->setEnabled(!consulta);
    Conductores->PermitirCambios(!consulta);
    cmdHistorial->setEnabled(TipoOperacion != 0);
    cmdAceptar->setVisible(!consulta);
    cmdCancelar->setVisible(!consulta);
    cmdSalir->setVisible(consulta);
}

void frmPlantillasGuardiasABM::ProponerFin(bool siempre)
{
    const QTime inicio = QTime::fromString(txtHoraDesde->text().trimmed(), QStringLiteral("HH:mm"));
    if (!inicio.isValid() || (!siempre && inicio == m_ultimoInicio))
        return;
    m_ultimoInicio = inicio;
    if (!m_cargando)
        HuboCambios = true;
    const QTime fin = inicio.addSecs(HorasGuardia * 3600);
    {
        const QSignalBlocker silencio(txtHoraHasta);
        txtHoraHasta->SetFecha(QDate(), fin);
    }
    if (siempre || fin.toString(QStringLiteral("HH:mm")) != m_finRecordado)
        EditorGuardia::PintarFin(txtHoraHasta, true);
}

void frmPlantillasGuardiasABM::FinBlanco() { EditorGuardia::PintarFin(txtHoraHasta, false); }

bool frmPlantillasGuardiasABM::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtHoraDesde && evento->type() == QEvent::FocusIn)
        m_finRecordado = txtHoraHasta->Value();
    else if (objeto == txtHoraDesde && evento->type() == QEvent::FocusOut && !m_cargando)
        ProponerFin(true);
    else if (objeto == txtHoraHasta && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::KeyPress))
        FinBlanco();
    return Ventana::eventFilter(objeto, evento);
}

QString frmPlantillasGuardiasABM::OficinaEnviada() const
{
    return PermiteCambiarOfiTrafico ? cboOfiTrafico->currentText() : txtOfiTrafico->text();
}

bool frmPlantillasGuardiasABM::Validar()
{
    const auto falla = [](const QString& texto, QWidget* foco) {
        Plataforma::MsgBox(texto, vb::vbCritical, QStringLiteral("Atención"), foco->window());
        foco->setFocus();
        return false;
    };
    if (cboEmpresa->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa))
        return falla(QStringLiteral("Debe ingresar una Empresa para la Plantilla"), cboEmpresa);
    if (PermiteCambiarOfiTrafico
        && (cboOfiTrafico->currentText().trimmed().isEmpty()
            || !FuncionesVarias::ComboValidarCodigoOpcional(false, cboOfiTrafico)))
        return falla(QStringLiteral("Debe ingresar una Oficina de Tráfico para la plantilla"), cboOfiTrafico);
    if (txtDescripcion->text().trimmed().isEmpty())
        return falla(QStringLiteral("Debe ingresar una descripción para la plantilla"), txtDescripcion);
    return true;
}

void frmPlantillasGuardiasABM::TerminarGrabacion()
{
    prg->hide();
    fmeBotones->show();
}

bool frmPlantillasGuardiasABM::Grabar()
{
    if (!Validar())
        return false;
    ClsAplicacion& app = *Aplicacion();
    std::optional<CursorEspera> espera(std::in_place);
    if (!Conductores->Lista.Filas.isEmpty()) {
        fmeBotones->hide();
        prg->setRange(0, int(Conductores->Lista.Filas.size()));
        prg->setValue(0);
        prg->show();
        repaint();
    }
    const QString oficina = OficinaEnviada();
    const bool alta = TipoOperacion == 0;
    QString codigo = txtCodigo->text();
    if (alta) {
        codigo = EditorGuardia::CodigoNuevo(app, cboEmpresa->currentText(), oficina);
        if (codigo.isEmpty()) {
            espera.reset();
            TerminarGrabacion();
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo obtener el código de la plantilla."));
            return false;
        }
    }
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Guardias_Plantillas_ABM"))
                                                                     .Texto(alta ? QStringLiteral("A") : QStringLiteral("M"))
                                                                     .Texto(QString::number(alta ? 0 : PlantillaID))
                                                                     .Texto(cboEmpresa->currentText())
                                                                     .Texto(oficina)
                                                                     .Texto(codigo)
                                                                     .Texto(txtDescripcion->text())
                                                                     .Texto(txtHoraDesde->Value())
                                                                     .Texto(txtHoraHasta->Value())
                                                                     .Texto(app.Usuario));
    if (!r.Aceptada()) {
        espera.reset();
        TerminarGrabacion();
        EditorGuardia::AvisarRechazo(r, QStringLiteral("Ya existe una Plantilla con ese Código."));
        return false;
    }
    if (alta) {
        PlantillaID = r.Valor("id").trimmed().toInt();
        Codigo = codigo;
    }
    const QStringList rechazos =
        EnviarConductores(app, Conductores->Lista, QStringLiteral("Guardias_Plantillas_Personal_Ins"),
                          QStringLiteral("Guardias_Plantillas_Personal_Del"), QString::number(PlantillaID),
                          r.Valor("Audit_Revision"), [this](int fila) { prg->setValue(fila); });
    espera.reset();
    TerminarGrabacion();
    if (!rechazos.isEmpty()) {
        // The header stands: the window goes on as a modification of it, and
        // "Aceptar" sends again only the drivers still marked.
        TipoOperacion = 1;
        txtCodigo->setText(Codigo);
        cmdHistorial->setEnabled(true);
        Conductores->Mostrar();
        Conductores->HabilitarBotones();
        FuncionesVarias::MostrarMensaje(QStringLiteral("La plantilla se grabó, pero no se pudieron grabar estos conductores:\n")
                                        + rechazos.join(QLatin1Char('\n')));
        return false;
    }
    if (alta)
        Plataforma::MsgBox(QStringLiteral("Se creó la plantilla con el código '") + codigo + QLatin1Char('\''),
                           vb::vbInformation, QString(), this);
    close();
    return true;
}

ZOLM_VENTANA(frmPlantillasGuardiasABM)

#include "moc_frmPlantillasGuardiasABM.cpp"

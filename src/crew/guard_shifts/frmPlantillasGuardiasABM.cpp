/*
 * Edits one shift template on the same header editor as the shifts, but with hours alone, since a
 * template has no dates. The base supplies the header fields, the driver list and the saving
 * steps; the code here sets the end hour's proposal, the loading and the template's procedures.
 * Typing a start hour proposes an end through the base, and an event filter remembers the previous
 * end and clears its mark. Saving validates the header first and then sends it with the call built
 * in LlamadaCabecera.
 */
#include "frmPlantillasGuardiasABM.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "EditorConductores.h"
#include "EditorGuardia.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/RegistroVentanas.h"

// The texts and the two driver procedures given to the base are the template's own, so its drivers
// are stored apart from those of the shifts.
frmPlantillasGuardiasABM::frmPlantillasGuardiasABM(QWidget* padre)
    : EditorCabeceraGuardia(padre, QStringLiteral("Plantilla de Guardias"),
                            {.Marco = QStringLiteral("Datos de la Plantilla"),
                             .Nombre = QStringLiteral("plantilla"),
                             .SinEmpresa = QStringLiteral("Debe ingresar una Empresa para la Plantilla"),
                             .SinOficina = QStringLiteral("Debe ingresar una Oficina de Tráfico para la plantilla"),
                             .SinDescripcion = QStringLiteral("Debe ingresar una descripción para la plantilla"),
                             .YaExiste = QStringLiteral("Ya existe una Plantilla con ese Código."),
                             .YaAsignado = QStringLiteral("El conductor ya se encuentra asignado a la plantilla."),
                             .InsertarConductor = QStringLiteral("Guardias_Plantillas_Personal_Ins"),
                             .BorrarConductor = QStringLiteral("Guardias_Plantillas_Personal_Del")})
{
    CrearHoras();
    // The first two columns are attendance and closing, which a template does not have, hence 0.
    // Flag and Orden are the fourth and fifth columns of the list in Design, and these numbers
    // must move with it.
    CrearConductores({0, 0, 4, 5});
    CrearBotones();

    namespace F = Formulario;
    F::Poner(fmeDatosPlantilla, F::Campos({
                                    {"&Empresa", F::Fila({F::Control(cboEmpresa).Estira(1), cmdBuscaEmpresa})},
                                    {"&Ofi. de Tráfico",
                                     F::Fila({F::Control(cboOfiTrafico).Estira(1), cmdBuscaOfiTrafico, txtOfiTrafico})},
                                    {"Códi&go", txtCodigo},
                                    {"Descri&pción", txtDescripcion},
                                    {"&Desde", F::Fila({txtHoraDesde, "&Hasta", txtHoraHasta, F::Estirar()})},
                                }));
    F::Poner(fmeBotones, F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar, cmdSalir}).Margenes(0));
    F::Poner(this, F::Columna({fmeDatosPlantilla, F::Control(fmeConductores).Estira(1), prg, fmeBotones}));
    resize(640, 560);

    txtHoraDesde->installEventFilter(this);
    txtHoraHasta->installEventFilter(this);
    // Runs at each change of the text, typed or set by code, and passes false; leaving the field
    // passes true.
    connect(txtHoraDesde, &QLineEdit::textChanged, this, [this] { Proponer(false); });
    connect(cmdHistorial, &QPushButton::clicked, this, [this] {
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(
            Llamada(QStringLiteral("Guardias_Plantillas_Audit_Consultar")).Entero(PlantillaID),
            QStringLiteral("Plantillas de Guardias"));
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPlantillasGuardiasABM::Grabar);
}

frmPlantillasGuardiasABM::~frmPlantillasGuardiasABM() = default;

bool frmPlantillasGuardiasABM::Design()
{
    CargarDiseno(QStringLiteral("frmPlantillasGuardiasABM_Design"),
                 {{"Empresa", 8}, {"Legajo", 8}, {"Empleado", 32}, {"Flag", 0}, {"Orden", 0}});
    return true;
}

// Fills the window for the TipoOperacion its caller set: 0 adds, 2 consults, and otherwise it
// modifies.
void frmPlantillasGuardiasABM::CargarDatosIniciales()
{
    CargarCabecera();
    if (TipoOperacion != 0) {
        // The start goes in first because its change can propose an end; the stored end written
        // next replaces it.
        txtHoraDesde->SetValue(HoraDesde);
        txtHoraHasta->SetValue(HoraHasta);
        // The last argument is false where the shift editor passes true, as these rows bring no
        // attendance or closing.
        Conductores->Cargar(*Aplicacion(),
                            Llamada(QStringLiteral("Guardias_Plantillas_Personal_Select")).Texto(QString::number(PlantillaID)),
                            false);
    } else {
        // A new template has no stored end, so one is proposed at once.
        Proponer(true);
    }
    // Whatever the loading proposed or wrote, the end hour opens without its mark.
    EditorGuardia::PintarFin(txtHoraHasta, false);
    Conductores->Mostrar();
    const bool consulta = TipoOperacion == 2;
    // Here the fields are switched off one by one. Unlike a shift, a template can still change its
    // company, office and start hour when modified.
    for (QWidget* w : std::initializer_list<QWidget*>{cboEmpresa, cmdBuscaEmpresa, cboOfiTrafico, cmdBuscaOfiTrafico,
                                                      txtDescripcion, txtHoraDesde, txtHoraHasta, txtCodigo})
        w->setEnabled(!consulta);
    MostrarModo();
}

void frmPlantillasGuardiasABM::Proponer(bool siempre)
{
    // ProponerFin stands first so that it also runs while loading; with the operands swapped,
    // m_cargando would skip the proposal itself and not just the change mark.
    if (ProponerFin(siempre) && !m_cargando)
        MarcarCambio();
}

// Follows the two hour fields and lets each event go on to Ventana. Entering the start remembers
// the current end, and leaving it forces a proposal. Entering the end, or pressing a key in it,
// removes its mark.
bool frmPlantillasGuardiasABM::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtHoraDesde && evento->type() == QEvent::FocusIn)
        RecordarFin();
    else if (objeto == txtHoraDesde && evento->type() == QEvent::FocusOut && !m_cargando)
        Proponer(true);
    else if (objeto == txtHoraHasta && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::KeyPress))
        EditorGuardia::PintarFin(txtHoraHasta, false);
    return Ventana::eventFilter(objeto, evento);
}

// The header checks are enough here: a template may be saved with no drivers, while a shift needs
// at least one.
bool frmPlantillasGuardiasABM::Validar() { return ValidarCabecera(); }

// A failed check stops the save before anything is sent.
bool frmPlantillasGuardiasABM::Grabar() { return Validar() && GrabarCabecera(); }

// An addition goes as "A" with id 0, and a modification as "M" with the template's id. The
// parameters go by position, and both hours are sent without a date.
Llamada frmPlantillasGuardiasABM::LlamadaCabecera(bool alta, const QString& codigo, const QString& oficina) const
{
    return Llamada(QStringLiteral("Guardias_Plantillas_ABM"))
        .Texto(alta ? QStringLiteral("A") : QStringLiteral("M"))
        .Texto(QString::number(alta ? 0 : PlantillaID))
        .Texto(cboEmpresa->currentText())
        .Texto(oficina)
        .Texto(codigo)
        .Texto(txtDescripcion->text())
        .Texto(txtHoraDesde->Value())
        .Texto(txtHoraHasta->Value())
        .Texto(Aplicacion()->Usuario);
}

ZOLM_VENTANA(frmPlantillasGuardiasABM)

#include "moc_frmPlantillasGuardiasABM.cpp"

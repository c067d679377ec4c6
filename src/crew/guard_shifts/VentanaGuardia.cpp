#include "VentanaGuardia.h"

#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include "EditorConductores.h"
#include "EditorGuardia.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"

VentanaGuardia::VentanaGuardia(QWidget* padre, const QString& titulo) : Ventana(padre, titulo, QString()) {}

VentanaGuardia::~VentanaGuardia() = default;

void VentanaGuardia::CrearHoras()
{
    txtHoraDesde = Control<fpDateTime>("txtHoraDesde");
    txtHoraHasta = Control<fpDateTime>("txtHoraHasta");
    EditorGuardia::PrepararHoras(txtHoraDesde, txtHoraHasta);
}

void VentanaGuardia::CrearConductores(const ColumnasConductores& columnas, const QString& yaAsignado, bool protegerMarcados,
                                      const std::function<QString()>& empresa)
{
    fmeConductores = Control<QGroupBox>("fmeConductores", QStringLiteral("Conductores"));
    grdEmpleados = Control<vaSpread>("grdEmpleados");
    grdEmpleados->SetOperationMode(ModoOperacion::Fila);
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("+"));
    cmdEliminar = Control<QPushButton>("cmdEliminar", QStringLiteral("-"));
    cmdArriba = Control<QPushButton>("cmdArriba", QStringLiteral("▲"));
    cmdAbajo = Control<QPushButton>("cmdAbajo", QStringLiteral("▼"));
    Conductores = new EditorConductores(
        this, {grdEmpleados, cmdAgregar, cmdEliminar, cmdArriba, cmdAbajo, columnas, yaAsignado, protegerMarcados, empresa});
    namespace F = Formulario;
    F::Poner(fmeConductores, F::Fila({F::Control(grdEmpleados).Estira(1),
                                      F::Columna({cmdAgregar, cmdEliminar, cmdArriba, cmdAbajo, F::Estirar()})}));
}

void VentanaGuardia::MostrarProgreso(int pasos)
{
    fmeBotones->hide();
    prg->setRange(0, pasos);
    prg->setValue(0);
    prg->show();
    repaint();
}

void VentanaGuardia::TerminarGrabacion()
{
    prg->hide();
    fmeBotones->show();
}

bool VentanaGuardia::ProponerFin(bool siempre)
{
    const QTime inicio = QTime::fromString(txtHoraDesde->text().trimmed(), QStringLiteral("HH:mm"));
    if (!inicio.isValid() || (!siempre && inicio == m_ultimoInicio))
        return false;
    m_ultimoInicio = inicio;
    const QTime fin = inicio.addSecs(HorasGuardia * 3600);
    {
        const QSignalBlocker silencio(txtHoraHasta);
        txtHoraHasta->SetFecha(QDate(), fin);
    }
    if (siempre || fin.toString(QStringLiteral("HH:mm")) != m_finRecordado)
        EditorGuardia::PintarFin(txtHoraHasta, true);
    return true;
}

void VentanaGuardia::RecordarFin() { m_finRecordado = txtHoraHasta->Value(); }

#include "moc_VentanaGuardia.cpp"

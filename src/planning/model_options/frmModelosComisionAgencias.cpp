#include "frmModelosComisionAgencias.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmModelosComisionAgenciasInterno {

const char* const kEncabezados[] = {"Codigo", "Agencia", "Comision", "SobreTasa", "ValorAux"};

int Marca(const QString& texto) { return texto.trimmed() == QLatin1String("1") ? 1 : 0; }

} // namespace frmModelosComisionAgenciasInterno
} // namespace

frmModelosComisionAgencias::frmModelosComisionAgencias(QWidget* padre)
    : Ventana(padre, QStringLiteral("Comisiones x Agencias"))
{
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtModelo = Control<QLineEdit>("txtModelo");
    for (QLineEdit* t : {txtEmpresa, txtModelo}) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setMaximumWidth(90);
    }
    grdAgencias = Control<vaSpread>("grdAgencias");
    grdAgencias->setMinimumSize(560, 360);
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({"Empresa", txtEmpresa, F::Espacio(16), "Servicio", txtModelo, F::Estirar()}),
                               F::Control(grdAgencias).Estira(1), F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar})}));
    resize(640, 520);
    connect(cmdHistorial, &QPushButton::clicked, this, &frmModelosComisionAgencias::Historial);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (Grabar())
            close();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

bool frmModelosComisionAgencias::Form_Load()
{
    namespace I = frmModelosComisionAgenciasInterno;
    txtEmpresa->setText(Empresa);
    txtModelo->setText(Servicio);
    vaSpread* g = grdAgencias;
    Aplicacion()->CargarSQL2(g, Llamada(QStringLiteral("Agencias_Empresas_Modelos_Gri")).Texto(Empresa).Texto(Servicio), false,
                             false, false);
    g->SetOperationMode(ModoOperacion::Normal);
    g->SetSelectBlockOptions(0);
    g->SetMaxCols(g->MaxCols() + 1);
    g->SetText(g->MaxCols(), 0, QLatin1String(I::kEncabezados[ValorAux]));
    g->SetColHidden(g->MaxCols(), true);
    for (int c = 0; c < CantidadColumnas; ++c) {
        QString nombre = QLatin1String(I::kEncabezados[c]);
        m_col[c] = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    }
    const int filas = g->MaxRows();
    if (filas >= 1 && m_col[Comision] > 0) {
        if (m_col[Codigo] > 0 && m_col[Agencia] >= m_col[Codigo])
            g->Celdas(m_col[Codigo], 1, m_col[Agencia], filas).SetLock(true);
        g->Celdas(m_col[Comision], 1, m_col[Comision], filas)
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckText(QString())
            .SetTypeCheckCenter(true)
            .SetTypeHAlign(AlineacionH::Centro)
            .SetLock(false);
        for (int fila = 1; fila <= filas; ++fila) {
            g->SetText(m_col[ValorAux], fila, Texto(Comision, fila));
            if (m_col[SobreTasa] <= 0)
                continue;
            g->Celda(m_col[SobreTasa], fila).SetLock(true);
            if (Texto(SobreTasa, fila).trimmed() != QLatin1String("0.00"))
                g->Celda(m_col[SobreTasa], fila).SetFontBold(true).SetForeColor(QColor(0, 0, 255));
        }
    }
    g->SetReDraw(true);
    return true;
}

QString frmModelosComisionAgencias::Texto(Columna c, int fila) const
{
    return m_col[c] > 0 ? grdAgencias->GetText(m_col[c], fila) : QString();
}

QList<int> frmModelosComisionAgencias::FilasAEnviar() const
{
    QList<int> filas;
    for (int fila = 1; fila <= grdAgencias->MaxRows(); ++fila) {
        const QString valor = Texto(Comision, fila).trimmed();
        if (valor != Texto(ValorAux, fila).trimmed() || valor == QLatin1String("1"))
            filas << fila;
    }
    return filas;
}

bool frmModelosComisionAgencias::Grabar()
{
    namespace I = frmModelosComisionAgenciasInterno;
    ClsAplicacion& app = *Aplicacion();
    // The company as the grid was loaded for: its code.
    const QString empresa = CuadroCombo::CodigoDe(Empresa.trimmed());
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Agencias_Empresas_Modelos_Tmp_Del"));
    for (const int fila : FilasAEnviar())
        lote << Llamada(QStringLiteral("Agencias_Empresas_Modelos_Tmp_Ins"))
                    .Texto(empresa)
                    .Texto(Texto(Codigo, fila).trimmed())
                    .Texto(Servicio)
                    .Entero(I::Marca(Texto(ValorAux, fila)))
                    .Entero(I::Marca(Texto(Comision, fila)))
                    .Texto(app.Usuario);
    lote << Llamada(QStringLiteral("Agencias_Empresas_Modelos_Ins")).Texto(empresa).Texto(Servicio);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, lote);
    QApplication::restoreOverrideCursor();
    return r.Informar(QStringLiteral("No se pudieron grabar las comisiones"));
}

void frmModelosComisionAgencias::Historial()
{
    std::unique_ptr<Ventana> historial = RegistroVentanas::Crear("frmServiciosComisionAgenciasHist", this);
    if (!historial)
        return;
    historial->Fijar("Empresa", Empresa).Fijar("Servicio", Servicio).Fijar("Tipo", QStringLiteral("MO"));
    Plataforma::MostrarModal(historial.get());
}

ZOLM_VENTANA(frmModelosComisionAgencias)

#include "moc_frmModelosComisionAgencias.cpp"

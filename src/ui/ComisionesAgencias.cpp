#include "ComisionesAgencias.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace ComisionesAgenciasInterno {

const char* const kEncabezados[] = {"Codigo", "Agencia", "Comision", "SobreTasa", "ValorAux"};

int Marca(const QString& texto) { return texto.trimmed() == QLatin1String("1") ? 1 : 0; }

} // namespace ComisionesAgenciasInterno
} // namespace

ComisionesAgencias::ComisionesAgencias(QWidget* padre, const QString& titulo) : Ventana(padre, titulo)
{
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtModelo = Control<QLineEdit>("txtModelo");
}

void ComisionesAgencias::CrearLista()
{
    grdAgencias = Control<vaSpread>("grdAgencias");
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    connect(cmdHistorial, &QPushButton::clicked, this, [this] { Historial(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (!Grabar())
            return;
        CambiosGuardados();
        close();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The agencies' commissions typed or ticked.
    VigilarCambios({grdAgencias});
}

void ComisionesAgencias::CargarAgencias(const Llamada& llamada, bool sinBloques)
{
    namespace I = ComisionesAgenciasInterno;
    vaSpread* g = grdAgencias;
    Aplicacion()->CargarSQL2(g, llamada, false, false, false);
    g->SetOperationMode(ModoOperacion::Normal);
    if (sinBloques)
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
        // Only the mark is the user's.
        g->Celdas(1, 1, g->MaxCols(), filas).SetLock(true);
        g->Celdas(m_col[Comision], 1, m_col[Comision], filas)
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckText(QString())
            .SetTypeCheckCenter(true)
            .SetTypeHAlign(AlineacionH::Centro)
            .SetLock(false);
        for (int fila = 1; fila <= filas; ++fila) {
            g->SetText(m_col[ValorAux], fila, Texto(Comision, fila));
            if (m_col[SobreTasa] > 0 && Texto(SobreTasa, fila).trimmed() != QLatin1String("0.00"))
                g->Celda(m_col[SobreTasa], fila).SetFontBold(true).SetForeColor(QColor(0, 0, 255));
        }
    }
    g->SetReDraw(true);
}

QString ComisionesAgencias::Texto(Columna c, int fila) const
{
    return m_col[c] > 0 ? grdAgencias->GetText(m_col[c], fila) : QString();
}

QList<int> ComisionesAgencias::FilasAEnviar() const
{
    QList<int> filas;
    for (int fila = 1; fila <= grdAgencias->MaxRows(); ++fila) {
        const QString valor = Texto(Comision, fila).trimmed();
        if (valor != Texto(ValorAux, fila).trimmed() || valor == QLatin1String("1"))
            filas << fila;
    }
    return filas;
}

LoteLlamadas ComisionesAgencias::Lote(const QString& borrado, const std::function<Llamada(const QString&, int, int)>& fila,
                                      const Llamada& aplicar) const
{
    namespace I = ComisionesAgenciasInterno;
    LoteLlamadas lote;
    lote << Llamada(borrado);
    for (const int f : FilasAEnviar())
        lote << fila(Texto(Codigo, f), I::Marca(Texto(ValorAux, f)), I::Marca(Texto(Comision, f)));
    lote << aplicar;
    return lote;
}

#include "moc_ComisionesAgencias.cpp"

#include "CatalogosPlanificacion.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Formatos.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/clsGrilla.h"

namespace CatalogosPlanificacion {

QString CodigoEmpresa(const QString& texto)
{
    const QString t = texto.trimmed();
    const qsizetype blanco = t.indexOf(u' ');
    return blanco < 0 ? t : t.left(blanco);
}

QString Kilometros(double km)
{
    return Formatos::Numero(km, 3, true);
}

double Numero(const QString& texto)
{
    return Formatos::LeerNumero(texto).value_or(0.0);
}

void ConectarBusqueda(QWidget* ventana, vaSpread* grilla, clsGrilla* buscador, const std::function<void()>& despues)
{
    QObject::connect(grilla, &vaSpread::Click, ventana, [buscador](int col, int fila) {
        if (fila == 0 && col > 0) {
            buscador->SetColumnaBusqueda(col);
            buscador->SetearColumnaBusqueda();
        }
    });
    QObject::connect(grilla, &vaSpread::DblClick, ventana, [buscador, despues](int col, int fila) {
        if (fila != 0 || col <= 0)
            return;
        buscador->OrdenarFilasGrilla(col);
        if (despues)
            despues();
    });
    QObject::connect(grilla, &vaSpread::KeyPress, ventana, [buscador, despues](int* codigo) {
        buscador->ProcesarBusqueda(*codigo);
        if (despues)
            despues();
    });
}

void ConectarCombo(QWidget* ventana, CuadroCombo* combo, QPushButton* selector, const QString& titulo,
                   EnterCombo enter, const std::function<void()>& elegido)
{
    auto elegir = [combo, titulo, elegido] {
        combo->setEditText(FuncionesVarias::ComboSeleccionarDeGrilla(combo, titulo, true));
        combo->setFocus();
        if (elegido)
            elegido();
    };
    if (selector)
        QObject::connect(selector, &QPushButton::clicked, ventana, elegir);
    QObject::connect(combo, &CuadroCombo::KeyUp, ventana, [elegir](int* codigo, int shift) {
        if (*codigo == 83 && shift == 2)
            elegir();
    });
    QObject::connect(combo, &QComboBox::editTextChanged, ventana,
                     [combo] { FuncionesVarias::ComboValidarCodigoOpcional(false, combo); });
    QObject::connect(combo, &CuadroCombo::KeyPress, ventana, [combo, enter](int* codigo) {
        if (*codigo != Plataforma::Tecla::Enter)
            return;
        if (enter == EnterCombo::BuscaTexto)
            FuncionesVarias::ComboBuscarTexto(combo);
        else
            FuncionesVarias::ComboValidarCodigo(combo);
        *codigo = 0;
    });
    QObject::connect(combo, &CuadroCombo::LostFocus, ventana, [ventana, combo] {
        if (ventana->focusWidget() != combo && !FuncionesVarias::ComboValidarCodigo(combo))
            combo->setEditText(QString());
    });
}

void FormatearCasillas(vaSpread* grilla, int col)
{
    if (col < 1 || grilla->MaxRows() < 1)
        return;
    grilla->Celdas(col, 1, col, grilla->MaxRows())
        .SetCellType(TipoCelda::Casilla)
        .SetTypeCheckCenter(true)
        .SetTypeCheckText(QString())
        .SetBackColor(QColor(224, 224, 224))
        .SetLock(true);
}

void ActualizarBotonAnular(QPushButton* boton, bool anulado)
{
    boton->setText(anulado ? QStringLiteral("Ac&tivar") : QStringLiteral("An&ular"));
    boton->setIcon(QApplication::style()->standardIcon(anulado ? QStyle::SP_DialogApplyButton
                                                                 : QStyle::SP_DialogCancelButton));
}

ReporteCatalogo::ReporteCatalogo() = default;
ReporteCatalogo::~ReporteCatalogo() = default;

Plataforma::ControlReporte* ReporteCatalogo::Control()
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    if (app && app != m_aplicacion) {
        m_fuente = std::make_unique<FuenteReporteAplicacion>(*app);
        m_control.SetFuenteDatos(m_fuente.get());
        m_aplicacion = app;
    }
    return &m_control;
}

} // namespace CatalogosPlanificacion

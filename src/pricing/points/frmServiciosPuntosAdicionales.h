#pragma once
// "Puntos Adicionales para Pasajeros Frecuentes": services with their extra
// frequent-passenger points; one value is applied to many selected services
// and every listed service is saved in one batch. Opened modally by the
// services-on-sale board with Empresa; it writes the board's Exito.

#include <QString>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class QLabel;
class QPushButton;
class fpLongInteger;
class vaSpread;

class frmServiciosPuntosAdicionales : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmServiciosPuntosAdicionales(QWidget* padre = nullptr);

    QString Empresa;

    void Aplicar();
    void Historico();
    void Aceptar();
    void Cancelar();

    QLabel* lblTitulo;
    fpLongInteger* fpPuntosAdicionales;
    QPushButton* cmdAplicar;
    vaSpread* grdPrincipal;
    QLabel* lblBusqueda;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdHistorico;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    enum Columna { Codigo, Fecha, Hora, Ori, Des, Puntos, EmpresaFila, CantidadColumnas };
    QString Texto(Columna c, int fila) const;
    // The row's departure as the calls carry it, month first.
    QString Salida(int fila) const;
    // The row's company: its own "Empresa" cell when the list has one (the
    // latest search may be of another company than the board's), else Empresa.
    QString EmpresaDe(int fila) const;
    void Grabar();
    void FijarExito(bool exito);

    int m_col[CantidadColumnas] = {};
    clsGrilla m_busqueda;
};

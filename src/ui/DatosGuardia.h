#pragma once
// A window over one guard shift as the guard-shift board hands it over: the
// shift's id and the header its opener shows (company, traffic office,
// code, description, start and end), and the labels that show that header.

#include <QString>

#include "ui/Ventana.h"

class QLabel;

class DatosGuardia : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int GuardiaId MEMBER GuardiaId)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString OficinaDeTrafico MEMBER OficinaDeTrafico)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString Desde MEMBER Desde)
    Q_PROPERTY(QString Hasta MEMBER Hasta)
public:
    int GuardiaId = 0;
    QString Empresa;
    QString OficinaDeTrafico, Codigo, Descripcion, Desde, Hasta;

    QLabel* txtEmpresa = nullptr;
    QLabel* txtOfiTrafico = nullptr;
    QLabel* txtCodigo = nullptr;
    QLabel* txtDescripcion = nullptr;
    QLabel* txtDesde = nullptr;
    QLabel* txtHasta = nullptr;

protected:
    using Ventana::Ventana;

    // The header's labels; recuadro frames each (at least 120 wide).
    void CrearDatos(bool recuadro);
    // The header as the opener gave it.
    void MostrarDatos();
};

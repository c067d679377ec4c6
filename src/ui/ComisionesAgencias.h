#pragma once
// What the agency-commission dialogs of a model and of a dated service
// share: the company and code shown, the grid of the company's selling
// agencies with their commission mark (the only cell the user changes) and
// surcharge (bold blue when it is not zero), the mark each row was loaded
// with, the rows a save sends (the mark changed or set), and the
// "&Historial", "&Aceptar" and "&Cancelar" buttons.

#include <QList>
#include <QString>
#include <functional>

#include "ui/Ventana.h"

class Llamada;
class LoteLlamadas;
class QLineEdit;
class QPushButton;
class vaSpread;

class ComisionesAgencias : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
public:
    QString Empresa;
    QString Servicio;

    QLineEdit* txtEmpresa;
    QLineEdit* txtModelo;
    vaSpread* grdAgencias = nullptr;
    QPushButton* cmdHistorial = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // The rows the save sends: those whose mark changed or is set now.
    QList<int> FilasAEnviar() const;
    // Sends the marks; false (the window stays open) when the server did not take them.
    virtual bool Grabar() = 0;

protected:
    // Makes the company and code fields.
    ComisionesAgencias(QWidget* padre, const QString& titulo);
    // The grid and the buttons; "&Aceptar" closes after a save taken.
    void CrearLista();
    virtual void Historial() = 0;

    // Loads the agencies the call lists and prepares the grid; sinBloques:
    // no block selection.
    void CargarAgencias(const Llamada& llamada, bool sinBloques);
    // The batch of a save: the work table emptied, one row call for each row
    // to send (its agency code, its loaded mark and its mark now, 1 or 0),
    // and the call that applies them.
    LoteLlamadas Lote(const QString& borrado, const std::function<Llamada(const QString&, int, int)>& fila,
                      const Llamada& aplicar) const;

private:
    enum Columna { Codigo, Agencia, Comision, SobreTasa, ValorAux, CantidadColumnas };
    QString Texto(Columna c, int fila) const;

    int m_col[CantidadColumnas] = {};
};

// Sizing and showing of the page sub-windows held in the context record.
#pragma once

void initsubwindows();
void showgainpage();
void showdelaypage();
void showlimitpage();
void showgeqpage();
void showeqpage();
void showsetpage();
